#include "RecordFixture.h"

#include "ChemRecords.h"
#include "EnvRecords.h"

#include <DatabaseRows.h>
#include <MousePointer.h>
#include <ProgramState.h>
#include <SimulationState.h>
#include <WindowRegistry.h>
#include <frmMain.h>

#include <QFile>
#include <QFileInfo>

using namespace qb::testing;

void PrintTo(const Side& side, std::ostream* os) {
    *os << side.label;
}

void PrintTo(const Shown& shown, std::ostream* os) {
    *os << "name \"" << shown.name.toStdString() << "\", list ["
        << shown.list.join(QStringLiteral(", ")).toStdString() << "], values ["
        << shown.values.join(QStringLiteral(", ")).toStdString() << "]";
}

std::vector<Side> bothSides() {
    return {
        {"Chemical", chemRecords, QStringLiteral("frmChemProp"), QStringLiteral("cmdCPOK"),
         QStringLiteral("frmDBMessage"), QStringLiteral("txtNewChemNm"),
         QStringLiteral("frmDatabaseOp"), QStringLiteral("Label5"),
         QStringList{"Label12", "Label13", "Label14", "Label15", "Label16", "Label17", "Label18"},
         [] { return sim().chem.ChemName; }},
        {"Environment", envRecords, QStringLiteral("frmEnvProp"), QStringLiteral("cmdEP_OK"),
         QStringLiteral("frmEnvDbMessage"), QStringLiteral("Text1"), QStringLiteral("frmDbOpEnv"),
         QStringLiteral("Label27"),
         QStringList{"Label28", "Label29", "Label30", "Label38", "Label31", "Label32", "Label33",
                     "Label34", "Label46", "Label39", "Label40", "Label41", "Label35", "Label36",
                     "Label37", "Label42", "Label43", "Label44"},
         [] { return sim().env.EnvName; }},
    };
}

std::string sideName(const ::testing::TestParamInfo<Side>& info) {
    return info.param.label;
}

void RecordTest::SetUp() {
    prog() = ProgramState{};
    sim() = SimulationState{};
    qb::form<frmMain>().Show(); // its Load gives the control state its start values
    m_shipped = databasePath();
    startAfresh();
}

void RecordTest::startAfresh() {
    for (const QString& name :
         {GetParam().propertyDialog, GetParam().messageDialog, GetParam().confirmation}) {
        qb::WindowRegistry::unloadByName(name);
    }
    processEvents();
    m_seam.reset();
    m_seam.emplace();
    const QString copy =
        m_dir.filePath(QString::number(++m_copies) + QFileInfo(m_shipped).fileName());
    ASSERT_TRUE(QFile::copy(m_shipped, copy)) << m_shipped.toStdString();
    ASSERT_TRUE(QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner));
    databasePath() = copy;
}

void RecordTest::TearDown() {
    qb::WindowRegistry::unloadAll();
    processEvents();
    m_seam.reset();
    EXPECT_EQ(qb::mousePointer(), qb::MousePointer::Default);
}

QString& RecordTest::databasePath() const {
    return prog().db.*side().path;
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

QStringList RecordTest::rows() const {
    QStringList columns{side().nameColumn};
    for (const RecordColumn& value : side().columns) {
        columns.append(value.column);
    }
    return tableRows(databasePath(), side().table, columns);
}

QStringList RecordTest::storedTexts(int row) const {
    return rows().value(row).split(QLatin1Char('|'));
}

void RecordTest::typeTexts(const QStringList& texts) {
    const PropertyRecords::Controls c = controls();
    typeInto(c.form, c.name.objectName(), texts.value(0));
    for (size_t i = 0; i < c.values.size(); ++i) {
        typeInto(c.form, c.values[i].box.widget().objectName(), texts.value(qsizetype(i) + 1));
    }
}

void RecordTest::execSql(const QString& sql) const {
    qb::testing::execSql(databasePath(), sql);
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
