/*
 * Checks that seedDatabase builds each shipped database from its SQL text, down to the exact
 * double of every number, read back through DataControl. It creates a database only when none
 * exists, and leaves no file behind when the text is broken or missing. The last test checks that
 * the build laid the help and image folders and both databases, which open with their tables,
 * beside the test executable.
 */
#include "SeedDatabase.h"
#include "DataControl.h"
#include "FileBytes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <filesystem>
#include <gtest/gtest.h>
#include <vector>

using qb::DataControl;
using qb::FieldValue;

namespace {

// The folder of the shipped SQL texts, given by the build as QB_DATA_SOURCE_DIR.
const QString kSources = QStringLiteral(QB_DATA_SOURCE_DIR);

// One shipped row: its name and, in order, the values of the column list that goes with its table.
struct SeedRow {
    const char* name;
    std::vector<double> values;
};

// The rows the program ships with, in table order.
const std::vector<SeedRow> kChemicals = {
    {"Benzene", {78.11, 25, 1780, 12700, 2.13, 0.1, 17000}},
    {"Toluene", {92.14, 25, 515, 3800, 2.69, 0.1, 5500}},
    {"Chlorobenzene", {112.56, 25, 484, 1580, 2.84, 0.1, 17000}},
    {"Trichloroethylene", {131.39, 25, 1100, 9900, 2.53, 0.1, 17000}},
    {"1,4-Dichlorobenzene", {147.0, 25, 80, 90, 3.4, 0.1, 17000}},
    {"Naphthalene", {128.17, 25, 31, 10.4, 3.37, 0.1, 17000}},
    {"Phenanthrene", {178.23, 25, 1.1, 0.02, 4.57, 0.1, 55000}},
    {"Pyrene", {202.25, 25, 0.132, 0.0006, 5.18, 0.1, 55000}},
    {"Benzo[a]pyrene", {252.32, 25, 0.0038, 7E-07, 6.04, 0.1, 55000}},
    {"Hexachlorobenzene", {284.78, 25, 0.005, 0.0023, 5.5, 0.1, 55000}},
    {"gamma-HCH (Lindane)", {290.83, 25, 7.3, 0.00374, 3.7, 0.1, 17000}},
    {"p,p'-DDT", {354.49, 25, 0.0055, 2E-05, 6.19, 0.1, 55000}},
    {"PCB-52", {291.99, 25, 0.03, 0.0049, 6.1, 0.1, 55000}},
};
// The numeric columns of Chemicals in the order of each row's values; the name column comes before
// them.
const QStringList kChemicalColumns = {"W", "TC", "S", "P", "LKOW", "KPM", "TSH"};

const std::vector<SeedRow> kEnvironments = {
    {"Generic Lake",
     {1E+07, 10, 0.05, 0.01, 0.8, 5, 0.2, 0.04, 0.56, 1, 0.5, 0.5, 0.05, 0.05, 3.6E-06, 1000, 1000,
      2500}},
    {"Generic River Reach",
     {1E+06, 2, 0.05, 0.01, 0.7, 20, 0.1, 0.02, 0.56, 5, 3, 2, 0.05, 0.05, 3.6E-06, 1000, 1000,
      2500}},
    {"Generic Harbour",
     {5E+06, 8, 0.1, 0.01, 0.75, 10, 0.15, 0.03, 0.56, 3, 1, 2, 0.05, 0.05, 3.6E-06, 1000, 1000,
      2500}},
};
// The numeric columns of Env in the order of each row's values, after the EnvName column.
const QStringList kEnvColumns = {"A",    "YW",   "YS",   "YD",     "VFS_2",  "CSP",
                                 "FOCP", "FOCS", "FOCM", "GDN",    "GRN",    "GBN",
                                 "LW",   "LS",   "BW",   "DEN(2)", "DEN(3)", "DEN(4)"};

// Walks the table from its first record. For each expected row it checks the name by position 0
// and by the name column, then reads every listed column as a Number equal to the shipped double.
// At the end it checks that no record is left over.
void expectRows(const QString& dbPath, const QString& table, const QString& nameColumn,
                const QStringList& columns, const std::vector<SeedRow>& expected) {
    DataControl data;
    data.setDatabaseName(dbPath);
    data.setRecordSource(table);
    ASSERT_TRUE(data.Refresh().ok());
    for (const SeedRow& row : expected) {
        ASSERT_FALSE(data.isEOF()) << "missing " << row.name;
        FieldValue name;
        ASSERT_TRUE(data.field(0, name).ok());
        EXPECT_EQ(name.text, QString::fromUtf8(row.name));
        ASSERT_TRUE(data.field(nameColumn, name).ok()) << "the first column is the name column";
        for (int i = 0; i < columns.size(); ++i) {
            FieldValue value;
            ASSERT_TRUE(data.field(columns[i], value).ok()) << columns[i].toStdString();
            EXPECT_EQ(value.kind, FieldValue::Kind::Number);
            // Exactly the double the literal means, so an unchanged record compares equal.
            EXPECT_EQ(value.number, row.values[size_t(i)])
                << row.name << " " << columns[i].toStdString();
        }
        ASSERT_TRUE(data.MoveNext().ok());
    }
    EXPECT_TRUE(data.isEOF()) << "more rows than shipped";
}

} // namespace

TEST(SeedDatabase, ShippedTextsGiveExactlyTheShippedRows) {
    QTemporaryDir dir;
    const QString chem = dir.filePath("dbChem_Qubd.db");
    const QString env = dir.filePath("dbEnv_Qubd.db");
    // created tells whether this call made the file; both files are new here.
    bool created = false;
    ASSERT_TRUE(qb::seedDatabase(kSources + "/dbChem_Qubd.sql", chem, created).ok());
    EXPECT_TRUE(created);
    ASSERT_TRUE(qb::seedDatabase(kSources + "/dbEnv_Qubd.sql", env, created).ok());
    EXPECT_TRUE(created);
    expectRows(chem, "Chemicals", "ChemName", kChemicalColumns, kChemicals);
    expectRows(env, "Env", "EnvName", kEnvColumns, kEnvironments);
}

TEST(SeedDatabase, NeverTouchesAnExistingDatabase) {
    QTemporaryDir dir;
    const QString chem = dir.filePath("dbChem_Qubd.db");
    bool created = false;
    ASSERT_TRUE(qb::seedDatabase(kSources + "/dbChem_Qubd.sql", chem, created).ok());
    DataControl data;
    data.setDatabaseName(chem);
    data.setRecordSource("Chemicals");
    ASSERT_TRUE(data.Refresh().ok());
    // Deleting the current record stands for a user's change that a second seed must keep.
    ASSERT_TRUE(data.Delete().ok());
    const QByteArray userRecords = qb::testing::fileBytes(chem);

    ASSERT_TRUE(qb::seedDatabase(kSources + "/dbChem_Qubd.sql", chem, created).ok());
    // An existing file is left as it is: created is false and the bytes still match.
    EXPECT_FALSE(created);
    EXPECT_EQ(qb::testing::fileBytes(chem), userRecords);
}

TEST(SeedDatabase, ABrokenTextLeavesNoDatabaseBehind) {
    QTemporaryDir dir;
    const QString sql = dir.filePath("broken.sql");
    QFile file(sql);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("CREATE TABLE \"Chemicals\" (\"ChemName\" TEXT);\n"
               "INSERT INTO \"Chemicals\" VALUES ('Benzene');\nINSERT INTO nowhere;\n");
    file.close();
    const QString db = dir.filePath("dbChem_Qubd.db");
    // created starts true so the test can see the failing call set it to false.
    bool created = true;
    EXPECT_FALSE(qb::seedDatabase(sql, db, created).ok());
    EXPECT_FALSE(created);
    // No database file remains, even though the table and the first row came before the bad
    // insert.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"broken.sql"}));
    // A missing SQL text also fails without creating the database.
    EXPECT_FALSE(qb::seedDatabase(dir.filePath("none.sql"), db, created).ok());
    EXPECT_FALSE(QFileInfo::exists(db));
}

TEST(SeedDatabase, TheBuildLaidTheDataBesideTheExecutables) {
    // The running executable's folder, found through /proc/self/exe, which this test relies on
    // being available.
    const QString bin = QString::fromStdString(
        std::filesystem::read_symlink("/proc/self/exe").parent_path().string());
    for (const char* folder : {"HelpFile", "Images"}) {
        EXPECT_TRUE(QFileInfo(bin + "/" + folder).isDir()) << folder;
    }
    for (const auto& [file, table] :
         {std::pair{"dbChem_Qubd.db", "Chemicals"}, std::pair{"dbEnv_Qubd.db", "Env"}}) {
        DataControl data;
        data.setDatabaseName(bin + "/DataFile/" + file);
        data.setRecordSource(table);
        // Refresh opens the file and its table, so success shows that both are there.
        const qb::Status opened = data.Refresh();
        EXPECT_TRUE(opened.ok()) << opened.errorText().toStdString();
    }
}
