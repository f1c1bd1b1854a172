#pragma once

#include <DbStatus.h>

// A database fault in a search, comparison or write: the user is told, the operation is
// abandoned with nothing written, and the chain of database dialogs ends.
void reportEnvDatabaseFault(const qb::DbStatus& status);

// What every end of the chain does: nothing pending, no new name, the properties dialog's
// title strip coloured again.
void endEnvironmentChain();
