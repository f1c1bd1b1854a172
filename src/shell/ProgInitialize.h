#pragma once

// Gives the program-wide control state its start values: the unit characters, the snapshot
// requests, the help key, the pending database operation, the save counter, the database
// paths and the message texts. The main window's Load runs it once, last.
void ProgInitialize();
