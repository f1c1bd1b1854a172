#include "RecordFixture.h"

#include <ComboBox.h>
#include <DatabaseRows.h>
#include <Label.h>
#include <MousePointer.h>
#include <ProgInitialize.h>
#include <ProgramState.h>
#include <SimulationState.h>
#include <TextBox.h>
#include <WindowRegistry.h>

#include <QFile>
#include <QFileInfo>

using namespace qb::testing;

void PrintTo(const Side& side, std::ostream* os) {
    *os << side.label;
}

std::string sideName(const ::testing::TestParamInfo<Side>& info) {
    return info.param.label;
}

void PrintTo(const Shown& shown, std::ostream* os) {
    *os << "name \"" << shown.name.toStdString() << "\", list ["
        << shown.list.join(QStringLiteral(", ")).toStdString() << "], values ["
        << shown.values.join(QStringLiteral(", ")).toStdString() << "]";
}

namespace {

QString textOf(QWidget& w, const QString& name) {
    QWidget* found = findControl(w, name);
    if (auto* box = qobject_cast<qb::TextBox*>(found)) {
        return box->Text();
    }
    if (auto* combo = qobject_cast<qb::ComboBox*>(found)) {
        return combo->Text();
    }
    if (auto* label = qobject_cast<qb::Label*>(found)) {
        return label->Caption();
    }
    ADD_FAILURE() << name.toStdString() << " shows no text";
    return {};
}

} // namespace

QStringList namesOf(const QStringList& rows) {
    QStringList names;
    for (const QString& row : rows) {
        names.append(row.section(QLatin1Char('|'), 0, 0));
    }
    return names;
}

QString quoted(const QString& identifier) {
    return QLatin1Char('"') + identifier + QLatin1Char('"');
}

QStringList quoted(const QStringList& identifiers) {
    QStringList all;
    for (const QString& identifier : identifiers) {
        all.append(quoted(identifier));
    }
    return all;
}

QStringList textsOf(QWidget& w, const QString& nameBox, const QStringList& valueBoxes) {
    QStringList texts{textOf(w, nameBox)};
    for (const QString& box : valueBoxes) {
        texts.append(textOf(w, box));
    }
    return texts;
}

void typeValuesInto(QWidget& w, const QStringList& boxes, const QStringList& values) {
    for (qsizetype i = 0; i < boxes.size(); ++i) {
        typeInto(w, boxes[i], values.value(i));
    }
}

void RecordFixture::SetUp() {
    prog() = ProgramState{};
    sim() = SimulationState{};
    startUp();
    m_shipped = databasePath();
    useNewCopy();
}

void RecordFixture::startUp() {
    ProgInitialize();
}

void RecordFixture::TearDown() {
    qb::WindowRegistry::unloadAll();
    processEvents();
    EXPECT_EQ(qb::mousePointer(), qb::MousePointer::Default);
}

QString& RecordFixture::databasePath() const {
    return prog().db.*side().path;
}

void RecordFixture::useNewCopy() {
    const QString copy =
        m_dir.filePath(QString::number(++m_copies) + QFileInfo(m_shipped).fileName());
    ASSERT_TRUE(QFile::copy(m_shipped, copy)) << m_shipped.toStdString();
    ASSERT_TRUE(QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner));
    databasePath() = copy;
}

QStringList RecordFixture::columnNames() const {
    QStringList columns{side().nameColumn};
    for (const RecordColumn& value : side().columns) {
        columns.append(value.column);
    }
    return columns;
}

QStringList RecordFixture::rows() const {
    return rowsOf(databasePath());
}

QStringList RecordFixture::rowsOf(const QString& path) const {
    return tableRows(path, side().table, columnNames());
}

QStringList RecordFixture::storedTexts(int row) const {
    return rows().value(row).split(QLatin1Char('|'));
}

void RecordFixture::execSql(const QString& sql) const {
    qb::testing::execSql(databasePath(), sql);
}

void RecordTest::SetUp() {
    RecordFixture::SetUp();
    m_seam.emplace();
}

void RecordTest::TearDown() {
    RecordFixture::TearDown();
    m_seam.reset();
}

void RecordTest::startAfresh() {
    for (const QString& name :
         {GetParam().propertyDialog, GetParam().messageDialog, GetParam().confirmation}) {
        qb::WindowRegistry::unloadByName(name);
    }
    processEvents();
    m_seam.reset();
    m_seam.emplace();
    useNewCopy();
}

qb::Form& RecordTest::properties() {
    qb::Form& form = side().properties().controls().form;
    form.Show();
    processEvents(); // its activation shows what its Load had to report
    return form;
}

PropertyRecords::Controls RecordTest::controls() const {
    return side().properties().controls();
}

Shown RecordTest::shown() const {
    const PropertyRecords::Controls c = controls();
    Shown result{c.name.Text(), {}, {}};
    for (int i = 0; i < c.name.ListCount(); ++i) {
        result.list.append(c.name.List(i));
    }
    for (const qb::FieldColumn& value : c.values) {
        result.values.append(value.box.text());
    }
    return result;
}

void RecordTest::typeTexts(const QStringList& texts) {
    const PropertyRecords::Controls c = controls();
    typeInto(c.form, c.name.objectName(), texts.value(0));
    for (size_t i = 0; i < c.values.size(); ++i) {
        typeInto(c.form, c.values[i].box.widget().objectName(), texts.value(qsizetype(i) + 1));
    }
}

void RecordTest::editFirstValue(const QString& text) {
    typeInto(controls().form, controls().values.front().box.widget().objectName(), text);
}

void RecordTest::waitBriefly() {
    controls().data.setBusyTimeout(100);
}

void RecordTest::expectChainEnded() {
    EXPECT_EQ(prog().db.DBOpMode, DBOperation::None);
    EXPECT_EQ(prog().db.*side().newName, QString());
    EXPECT_EQ(controls().titleStrip.BackColor(), qb::titleStripColour);
    EXPECT_EQ(qb::WindowRegistry::findByName(GetParam().messageDialog), nullptr);
    EXPECT_EQ(qb::WindowRegistry::findByName(GetParam().confirmation), nullptr);
}

void RecordTest::expectOneDatabaseBox(const QString& promptPart) {
    const QList<MsgBoxCall>& boxes = seam().msgBoxes();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0].title, side().databaseTitle);
    EXPECT_EQ(boxes[0].style, 48);
    EXPECT_TRUE(boxes[0].prompt.contains(promptPart))
        << boxes[0].prompt.toStdString() << "\nlacks: " << promptPart.toStdString();
}
