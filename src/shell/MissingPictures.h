#pragma once

#include <QStringList>

// The icons are required files: a window that could not load some of them says which, in
// one box, and goes on without the pictures.
void reportMissingPictures(const QStringList& errorTexts);
