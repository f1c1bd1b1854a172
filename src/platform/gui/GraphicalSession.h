#pragma once

#include <QApplication>
#include <memory>

namespace qb {

// The application on the graphical display. Without one (none named, or the one named cannot
// be reached) it writes one line on standard error that says so and how to run the program,
// and returns nullptr.
std::unique_ptr<QApplication> openGraphicalSession(int& argc, char** argv);

} // namespace qb
