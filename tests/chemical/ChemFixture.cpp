#include "ChemFixture.h"

#include <FieldTable.h>
#include <MousePointer.h>
#include <frmMain.h>

#include <DatabaseRows.h>
#include <QFile>

using namespace qb::testing;

void ChemTest::SetUp() {
    prog() = ProgramState{};
    sim() = SimulationState{};
    qb::form<frmMain>().Show(); // its Load gives the control state its start values
    const QString copy = m_dir.filePath(QStringLiteral("dbChem_Qubd.db"));
    ASSERT_TRUE(QFile::copy(prog().db.ChemDBPath, copy)) << prog().db.ChemDBPath.toStdString();
    ASSERT_TRUE(QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner));
    prog().db.ChemDBPath = copy;
}

void ChemTest::TearDown() {
    qb::WindowRegistry::unloadAll();
    processEvents();
    EXPECT_EQ(qb::mousePointer(), qb::MousePointer::Default);
}

frmChemProp& ChemTest::chemProp() {
    frmChemProp& w = qb::form<frmChemProp>();
    w.Show();
    return w;
}

QStringList ChemTest::rows() const {
    return tableRows(prog().db.ChemDBPath, QStringLiteral("Chemicals"),
                     {"ChemName", "W", "TC", "S", "P", "LKOW", "KPM", "TSH"});
}

void ChemTest::execSql(const QString& sql) const {
    qb::testing::execSql(prog().db.ChemDBPath, sql);
}

QString ChemTest::focusName(QWidget& window) {
    QWidget* focus = window.focusWidget();
    return focus != nullptr ? focus->objectName() : QString();
}

QStringList ChemTest::shownTexts(frmChemProp& w) {
    return {w.cboChemName.Text(), w.Text1.Text(), w.Text2.Text(),  w.Text3.Text(),
            w.Text4.Text(),       w.Text5.Text(), w.Text18.Text(), w.Text6.Text()};
}

void ChemTest::typeValues(QWidget& w, const QStringList& values) {
    const QStringList boxes{"Text1", "Text2", "Text3", "Text4", "Text5", "Text18", "Text6"};
    for (int i = 0; i < boxes.size(); ++i) {
        typeInto(w, boxes[i], values[i]);
    }
}
