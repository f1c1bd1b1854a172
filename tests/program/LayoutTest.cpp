/*
 * Checks, for every window that shown_windows lists, that each label's text fits inside the label
 * and does not overlap another label's text or a named control beside it. Each window name is one
 * test parameter. The fixture resets program and simulation state before each test and unloads
 * every window afterwards, so one window's run does not carry into the next. Text size is measured
 * with QFontMetrics, using the label's own font, its alignment and word wrap.
 */
#include "Label.h"
#include "ProgramState.h"
#include "ScriptedSeam.h"
#include "ShownWindows.h"
#include "SimulationState.h"
#include "WindowRegistry.h"

#include <QFontMetrics>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace qb;

namespace {

// The seam and the temporary folder are members so they last the whole test, and dir is handed to
// shown_windows::open.
class Layout : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        // Both states go back to their defaults so values set while testing an earlier window
        // cannot change what this window opens with.
        prog() = ProgramState{};
        sim() = SimulationState{};
    }
    void TearDown() override { WindowRegistry::unloadAll(); }

    qb::testing::ScriptedSeam seam;
    QTemporaryDir dir;
};

// In the installed font every label holds its whole text, wrapped at its width: a label too
// short or too narrow for it cuts lines or letters off.
TEST_P(Layout, everyLabelHoldsItsWholeText) {
    Form* window = shown_windows::open(QString::fromStdString(GetParam()), dir);
    ASSERT_NE(window, nullptr);
    for (const Label* label : window->findChildren<Label*>()) {
        if (label->text().isEmpty()) {
            continue;
        }
        const QFontMetrics metrics(label->font());
        // The 10000-pixel height leaves wrapped text free to grow downward, so the result shows
        // how tall it needs to be. A single word wider than the label still comes back wider than
        // label->width().
        const QRect needed = metrics.boundingRect(
            QRect(0, 0, label->width(), 10000),
            static_cast<int>(label->alignment()) | Qt::TextWordWrap, label->text());
        EXPECT_LE(needed.width(), label->width())
            << label->objectName().toStdString() << ": \"" << label->text().toStdString()
            << "\" is cut at the side";
        EXPECT_LE(needed.height(), label->height())
            << label->objectName().toStdString() << ": \"" << label->text().toStdString()
            << "\" is cut at the bottom";
    }
}

// Where a label's text lies in its container, wrapped and aligned as drawn.
QRect textArea(const Label& label) {
    const QRect area =
        QFontMetrics(label.font())
            .boundingRect(label.contentsRect(),
                          static_cast<int>(label.alignment()) | Qt::TextWordWrap, label.text());
    // boundingRect works in the label's own coordinates. Shifting by pos() puts the result in the
    // parent's coordinates, the same ones as a sibling's geometry(), so the two can be compared.
    return area.translated(label.pos());
}

// No label's text runs into the text of another label or into a control beside it in one
// container.
TEST_P(Layout, noLabelTextRunsIntoAControlBesideIt) {
    Form* window = shown_windows::open(QString::fromStdString(GetParam()), dir);
    ASSERT_NE(window, nullptr);
    for (const Label* label : window->findChildren<Label*>()) {
        if (label->text().isEmpty()) {
            continue;
        }
        const QRect text = textArea(*label);
        for (const QObject* sibling : label->parent()->children()) {
            const auto* other = qobject_cast<const QWidget*>(sibling);
            // Unnamed widgets are skipped, so only named siblings are checked.
            if (other == nullptr || other == label || other->objectName().isEmpty()) {
                continue;
            }
            const auto* otherLabel = qobject_cast<const Label*>(other);
            if (otherLabel != nullptr && otherLabel->text().isEmpty()) {
                continue;
            }
            // Two labels are compared by their drawn text, not by their boxes, so label boxes may
            // overlap as long as their text does not.
            const QRect area = otherLabel != nullptr ? textArea(*otherLabel) : other->geometry();
            EXPECT_FALSE(text.intersects(area))
                << label->objectName().toStdString() << " \"" << label->text().toStdString()
                << "\" runs into " << other->objectName().toStdString();
        }
    }
}

std::vector<std::string> windowNames() {
    std::vector<std::string> names;
    for (const QString& name : shown_windows::names()) {
        names.push_back(name.toStdString());
    }
    return names;
}

// The window name becomes the test's name, for example
// EveryWindow/Layout.everyLabelHoldsItsWholeText/frmPrint.
INSTANTIATE_TEST_SUITE_P(EveryWindow, Layout, ::testing::ValuesIn(windowNames()),
                         [](const auto& param) { return param.param; });

} // namespace
