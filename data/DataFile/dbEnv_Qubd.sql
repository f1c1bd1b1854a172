-- The environment database as shipped. The build creates DataFile/dbEnv_Qubd.db from this text
-- only where no database exists yet.
CREATE TABLE "Env" (
    "EnvName" TEXT,
    "A" REAL,
    "YW" REAL,
    "YS" REAL,
    "YD" REAL,
    "VFS_2" REAL,
    "CSP" REAL,
    "FOCP" REAL,
    "FOCS" REAL,
    "FOCM" REAL,
    "GDN" REAL,
    "GRN" REAL,
    "GBN" REAL,
    "LW" REAL,
    "LS" REAL,
    "BW" REAL,
    "DEN(2)" REAL,
    "DEN(3)" REAL,
    "DEN(4)" REAL
);

INSERT INTO "Env" ("EnvName", "A", "YW", "YS", "YD", "VFS_2", "CSP", "FOCP", "FOCS", "FOCM",
                   "GDN", "GRN", "GBN", "LW", "LS", "BW", "DEN(2)", "DEN(3)", "DEN(4)") VALUES
    ('Generic Lake', 1E+07, 10, 0.05, 0.01, 0.8, 5, 0.2, 0.04, 0.56,
     1, 0.5, 0.5, 0.05, 0.05, 3.6E-06, 1000, 1000, 2500),
    ('Generic River Reach', 1E+06, 2, 0.05, 0.01, 0.7, 20, 0.1, 0.02, 0.56,
     5, 3, 2, 0.05, 0.05, 3.6E-06, 1000, 1000, 2500),
    ('Generic Harbour', 5E+06, 8, 0.1, 0.01, 0.75, 10, 0.15, 0.03, 0.56,
     3, 1, 2, 0.05, 0.05, 3.6E-06, 1000, 1000, 2500);
