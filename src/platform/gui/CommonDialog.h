#pragma once

#include "Status.h"

#include <QString>

namespace qb {

// Flags of the file dialog, added together.
inline constexpr int fileOverwritePrompt = 2; // ask before replacing an existing file
inline constexpr int fileHideReadOnly = 4;    // no read-only check box (there is none)
inline constexpr int filePathMustExist = 2048;

// The file dialog control of a window: set it up, run ShowSave, read FileName. Runs through
// the modal seam, so tests answer it.
class CommonDialog {
public:
    void setDefaultExt(const QString& extension) { m_defaultExt = extension; }
    QString DefaultExt() const { return m_defaultExt; }
    void setDialogTitle(const QString& title) { m_dialogTitle = title; }
    QString DialogTitle() const { return m_dialogTitle; }
    // Pairs of description and pattern, all joined by "|": "CSV (*.csv)|*.csv".
    void setFilter(const QString& filter) { m_filter = filter; }
    QString Filter() const { return m_filter; }
    void setFilterIndex(int index) { m_filterIndex = index; }
    int FilterIndex() const { return m_filterIndex; }
    void setFlags(int flags) { m_flags = flags; }
    int Flags() const { return m_flags; }
    void setInitDir(const QString& folder) { m_initDir = folder; }
    QString InitDir() const { return m_initDir; }
    // Before ShowSave the proposed name, after it the chosen full path.
    void setFileName(const QString& name) { m_fileName = name; }
    QString FileName() const { return m_fileName; }
    // On: Cancel comes back as a failure; off: as success with an empty FileName.
    void setCancelError(bool on) { m_cancelError = on; }
    bool CancelError() const { return m_cancelError; }

    // Modal save dialog. A chosen name without extension gets DefaultExt. With
    // filePathMustExist a name in a missing folder is refused with a message and the
    // dialog comes up again. The screen's dialog itself refuses a name with a quotation mark.
    Status ShowSave();

private:
    QString m_defaultExt;
    QString m_dialogTitle;
    QString m_filter;
    int m_filterIndex = 0;
    int m_flags = 0;
    QString m_initDir;
    QString m_fileName;
    bool m_cancelError = false;
};

// The dialog's filter text from pairs joined by "|": each pair one entry, description
// with its patterns, entries joined by ";;".
QString dialogFilterText(const QString& filter);

} // namespace qb
