#pragma once

#include <ProgramState.h>

#include <ostream>

// Readable test failures for the pending database operation.
inline void PrintTo(DBOperation operation, std::ostream* os) {
    static const char* const names[] = {"None",
                                        "Save",
                                        "Delete",
                                        "Add",
                                        "AddRenamed",
                                        "Change",
                                        "DeleteFromDatabase",
                                        "DeleteFromSimulation"};
    *os << names[static_cast<int>(operation)];
}
