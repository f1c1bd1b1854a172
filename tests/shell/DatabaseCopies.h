#pragma once

#include <QTemporaryDir>

// Points the program at writable copies of its two databases in the folder, as the start-up
// has set their paths, so that a test may write without touching the shipped files.
void useDatabaseCopies(const QTemporaryDir& folder);
