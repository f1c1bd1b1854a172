#pragma once

#include <DbStatus.h>

// A database step of Save, Delete or Rename that fails ends the whole operation: a box says
// so, nothing is pending afterwards and the property dialog's title strip has its colour back.
void reportChemDatabaseFault(const qb::DbStatus& status);

// What ends every chain of database dialogs: nothing pending, no new name, the property
// dialog's title strip restored.
void endChemicalChain();
