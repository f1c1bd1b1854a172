-- The chemical database as shipped. The build creates DataFile/dbChem_Qubd.db from this text
-- only where no database exists yet.
CREATE TABLE "Chemicals" (
    "ChemName" TEXT,
    "W" REAL,
    "TC" REAL,
    "S" REAL,
    "P" REAL,
    "LKOW" REAL,
    "KPM" REAL,
    "TSH" REAL
);

INSERT INTO "Chemicals" ("ChemName", "W", "TC", "S", "P", "LKOW", "KPM", "TSH") VALUES
    ('Benzene', 78.11, 25, 1780, 12700, 2.13, 0.1, 17000),
    ('Toluene', 92.14, 25, 515, 3800, 2.69, 0.1, 5500),
    ('Chlorobenzene', 112.56, 25, 484, 1580, 2.84, 0.1, 17000),
    ('Trichloroethylene', 131.39, 25, 1100, 9900, 2.53, 0.1, 17000),
    ('1,4-Dichlorobenzene', 147.0, 25, 80, 90, 3.4, 0.1, 17000),
    ('Naphthalene', 128.17, 25, 31, 10.4, 3.37, 0.1, 17000),
    ('Phenanthrene', 178.23, 25, 1.1, 0.02, 4.57, 0.1, 55000),
    ('Pyrene', 202.25, 25, 0.132, 0.0006, 5.18, 0.1, 55000),
    ('Benzo[a]pyrene', 252.32, 25, 0.0038, 7E-07, 6.04, 0.1, 55000),
    ('Hexachlorobenzene', 284.78, 25, 0.005, 0.0023, 5.5, 0.1, 55000),
    ('gamma-HCH (Lindane)', 290.83, 25, 7.3, 0.00374, 3.7, 0.1, 17000),
    ('p,p''-DDT', 354.49, 25, 0.0055, 2E-05, 6.19, 0.1, 55000),
    ('PCB-52', 291.99, 25, 0.03, 0.0049, 6.1, 0.1, 55000);
