#include "BothSides.h"

#include <ComboBox.h>
#include <CommandButton.h>
#include <Label.h>
#include <ModalSeam.h>
#include <ProgramState.h>
#include <ToolTipFit.h>

#include <QApplication>
#include <QFontMetrics>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

using namespace qb;
using namespace qb::testing;

namespace {

// The space a label's text takes in its container, wrapped at the label's width and aligned
// as it is drawn.
QRect textArea(const Label& label) {
    return QFontMetrics(label.font())
        .boundingRect(label.contentsRect(), static_cast<int>(label.alignment()) | Qt::TextWordWrap,
                      label.text())
        .translated(label.pos());
}

// What a control beside the label takes of their container: a label its text, else itself.
QRect taken(const QWidget& control) {
    const auto* label = qobject_cast<const Label*>(&control);
    return label != nullptr ? textArea(*label) : control.geometry();
}

// The label holds its text, which runs into nothing beside it; the label and each container
// around it lie inside their container, and no container runs into another.
void expectWhole(const Label& label) {
    SCOPED_TRACE(label.objectName().toStdString() + ": " + label.text().toStdString());
    const QRect text = textArea(label);
    EXPECT_LE(text.width(), label.contentsRect().width()) << "cut at the side";
    EXPECT_LE(text.height(), label.contentsRect().height()) << "cut at the bottom";
    for (const QWidget* inner = &label; !inner->isWindow(); inner = inner->parentWidget()) {
        const QWidget& container = *inner->parentWidget();
        EXPECT_TRUE(container.rect().contains(inner->geometry()))
            << inner->objectName().toStdString() << " runs out of "
            << container.objectName().toStdString();
        const QRect own = inner == &label ? text : inner->geometry();
        // The pages of a tab control lie over each other, one shown at a time.
        if (!inner->isVisibleTo(&container)) {
            continue;
        }
        for (const QObject* child : container.children()) {
            const auto* other = qobject_cast<const QWidget*>(child);
            if (other != nullptr && other != inner && other->isVisibleTo(&container) &&
                !other->objectName().isEmpty()) {
                EXPECT_FALSE(own.intersects(taken(*other)))
                    << inner->objectName().toStdString() << " runs into "
                    << other->objectName().toStdString();
            }
        }
    }
}

} // namespace

using ConfirmationTexts = RecordTest;

// A value shows whole on a label made wide enough for it, as typed where it is the dialog's, as
// the text of the stored number where it is the table's; a long name on as many whole lines
// as it needs, the window growing with it.
TEST_P(ConfirmationTexts, EveryValueAndALongNameShowWhole) {
    const QString words =
        QStringLiteral("Polychlorinated compound of a very long name ").repeated(5);
    struct Case {
        const char* what;
        QString name;
        bool stored; // deleted from the database, else from the simulation only
    };
    const Case cases[] = {
        {"typed, in words", words.left(200), false},
        {"typed, one word", QString(200, QLatin1Char('X')), false},
        {"stored, in words", words.left(200), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        startAfresh();
        QStringList values;
        QStringList shown;
        const QStringList typed{"100000000000", "1e-30", "-1.23456789e-30"};
        const QStringList asStored{"100000000000", "1E-30", "-1.23456789E-30"};
        for (size_t i = 0; i < side().columns.size(); ++i) {
            values.append(typed[qsizetype(i) % typed.size()]);
            shown.append((c.stored ? asStored : typed)[qsizetype(i) % typed.size()]);
        }
        if (c.stored) {
            execSql(QStringLiteral("INSERT INTO %1 (%2) VALUES ('%3', %4);")
                        .arg(quoted(side().table), quoted(columnNames()).join(QLatin1Char(',')),
                             c.name, values.join(QLatin1Char(','))));
        }
        Form& w = properties();
        if (c.stored) {
            pickItem(w, controls().name.objectName(), controls().name.ListCount() - 1);
        } else {
            typeTexts(QStringList{c.name} + values);
        }
        seam().actOnModal(GetParam().confirmation, [&](Form& dialog) {
            EXPECT_EQ(prog().db.DBOpMode, c.stored ? DBOperation::DeleteFromDatabase
                                                   : DBOperation::DeleteFromSimulation);
            for (qsizetype i = 0; i < shown.size(); ++i) {
                const Label& value = *control<Label>(dialog, GetParam().confirmValues[i]);
                EXPECT_EQ(value.Caption(), shown[i]);
                expectWhole(value);
            }
            const Label& name = *control<Label>(dialog, GetParam().confirmName);
            EXPECT_EQ(name.Caption(), c.name);
            EXPECT_GT(name.text().count(QLatin1Char('\n')), 0) << "on one line";
            expectWhole(name);
            click(dialog, "cmdDB_Canc");
        });
        click(w, "cmdDelete");
    }
}

// A name of 100,000 characters, or a value as long as its box takes: the dialog stays inside
// the screen's free area with every button on it. The name wraps within its label and scrolls
// to its last line, Tab reaching it and the page keys scrolling it; the value ends in an
// ellipsis, its tooltip showing of it what the screen holds.
TEST_P(ConfirmationTexts, AHugeNameOrValueKeepsTheDialogAndItsButtonsOnTheScreen) {
    const QString hugeName = QStringLiteral("Polychlorinated").repeated(7000).left(100000);
    const QString hugeValue = QStringLiteral("1.") + QString(100000, QLatin1Char('0'));
    for (const bool longName : {true, false}) {
        SCOPED_TRACE(longName ? "name" : "value");
        startAfresh();
        Form& w = properties();
        QStringList texts = storedTexts(0);
        texts[0] = longName ? hugeName : QStringLiteral("Not stored");
        if (!longName) {
            texts[1] = hugeValue;
        }
        typeTexts(texts);
        const QString typedValue = controls().values.front().box.text();
        ASSERT_GT(longName ? hugeName.size() : typedValue.size(), 30000);
        seam().actOnModal(GetParam().confirmation, [&](Form& dialog) {
            EXPECT_EQ(prog().db.DBOpMode, DBOperation::Add);
            const QRect area = dialog.screen()->availableGeometry();
            EXPECT_TRUE(area.contains(dialog.frameGeometry()));
            for (const CommandButton* button : dialog.findChildren<CommandButton*>()) {
                SCOPED_TRACE(button->objectName().toStdString());
                const QRect place(button->mapToGlobal(QPoint(0, 0)), button->size());
                EXPECT_TRUE(button->isVisible());
                EXPECT_TRUE(area.contains(place));
                EXPECT_TRUE(dialog.geometry().contains(place));
            }
            if (longName) {
                const Label& name = *control<Label>(dialog, GetParam().confirmName);
                EXPECT_EQ(name.Caption(), hugeName);
                EXPECT_EQ(QString(name.text()).remove(QLatin1Char('\n')), hugeName);
                EXPECT_LE(textArea(name).height(), name.contentsRect().height()) << "cut";
                auto* box = qobject_cast<QScrollArea*>(name.parentWidget()->parentWidget());
                ASSERT_NE(box, nullptr) << "the name does not scroll";
                EXPECT_TRUE(
                    dialog.rect().contains(QRect(box->mapTo(&dialog, QPoint(0, 0)), box->size())));
                EXPECT_LE(name.width(), box->viewport()->width()) << "wider than its box";
                ASSERT_TRUE(activate(dialog));
                for (int i = 0; i < 10 && QApplication::focusWidget() != box; ++i) {
                    keyOnFocus(Qt::Key_Tab);
                }
                ASSERT_EQ(QApplication::focusWidget(), box) << "Tab does not reach the name";
                keyOnFocus(Qt::Key_PageDown);
                EXPECT_GT(box->verticalScrollBar()->value(), 0) << "the page keys do not scroll";
                box->verticalScrollBar()->setValue(box->verticalScrollBar()->maximum());
                EXPECT_EQ(name.mapTo(box->viewport(), QPoint(0, name.height())).y(),
                          box->viewport()->height())
                    << "the last line out of reach";
            } else {
                const Label& value = *control<Label>(dialog, GetParam().confirmValues[0]);
                EXPECT_EQ(value.Caption(), typedValue);
                EXPECT_TRUE(isCutToScreen(value.toolTip(), typedValue, area));
                EXPECT_LE(QFontMetrics(value.font()).horizontalAdvance(value.text()),
                          value.contentsRect().width())
                    << "cut at the side";
                EXPECT_TRUE(dialog.rect().contains(
                    QRect(value.mapTo(&dialog, QPoint(0, 0)), value.size())));
            }
            click(dialog, "cmdDB_Canc");
        });
        click(w, "cmdSave");
    }
}

INSTANTIATE_TEST_SUITE_P(BothSides, ConfirmationTexts, ::testing::ValuesIn(bothSides()), sideName);
