#include "EnvFixture.h"

#include <FieldTable.h>
#include <MousePointer.h>
#include <frmMain.h>

#include <DatabaseRows.h>
#include <QFile>

using namespace qb::testing;

void EnvTest::SetUp() {
    prog() = ProgramState{};
    sim() = SimulationState{};
    qb::form<frmMain>().Show(); // its Load gives the control state its start values
    const QString copy = m_dir.filePath(QStringLiteral("dbEnv_Qubd.db"));
    ASSERT_TRUE(QFile::copy(prog().db.EnvDBPath, copy)) << prog().db.EnvDBPath.toStdString();
    ASSERT_TRUE(QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner));
    prog().db.EnvDBPath = copy;
}

void EnvTest::TearDown() {
    qb::WindowRegistry::unloadAll();
    processEvents();
    EXPECT_EQ(qb::mousePointer(), qb::MousePointer::Default);
}

frmEnvProp& EnvTest::envProp() {
    frmEnvProp& w = qb::form<frmEnvProp>();
    w.Show();
    return w;
}

QStringList EnvTest::rows() const {
    return tableRows(prog().db.EnvDBPath, QStringLiteral("Env"),
                     {"EnvName", "A", "YW", "YS", "YD", "VFS_2", "CSP", "FOCP", "FOCS", "FOCM",
                      "GDN", "GRN", "GBN", "LW", "LS", "BW", "DEN(2)", "DEN(3)", "DEN(4)"});
}

void EnvTest::execSql(const QString& sql) const {
    qb::testing::execSql(prog().db.EnvDBPath, sql);
}

QString EnvTest::focusName(QWidget& window) {
    QWidget* focus = window.focusWidget();
    return focus != nullptr ? focus->objectName() : QString();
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

QStringList EnvTest::shownTexts(QWidget& w, const QString& nameBox) {
    QStringList texts{textOf(w, nameBox)};
    for (const QString& box : EnvBoxes) {
        texts.append(textOf(w, box));
    }
    return texts;
}

void EnvTest::typeTexts(QWidget& w, const QString& nameBox, const QStringList& texts) {
    typeInto(w, nameBox, texts[0]);
    for (int i = 0; i < EnvBoxes.size(); ++i) {
        typeInto(w, EnvBoxes[i], texts[i + 1]);
    }
}
