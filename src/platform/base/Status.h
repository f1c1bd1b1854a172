#pragma once

#include <QString>
#include <utility>

namespace qb {

// The failures a caller acts on in its own way; every other one is General.
enum class FailureKind {
    General,
    Damaged,        // the database file is damaged: nothing of it is read or written
    RecordGone,     // the row to change or delete no longer holds the record it held
    NameInUse,      // another row already holds the name to store
    NothingChanged, // the database took the write without error but stored nothing
    FileReplaced,   // the path names another file than the one held: nothing of it is written
    AmbiguousName,  // rows hold the name in more than one other letter case, none as given
};

// The outcome of a platform call that can fail: success, or a failure with a text.
class [[nodiscard]] Status {
public:
    static Status success() { return Status(); }
    static Status failure(QString text, FailureKind kind = FailureKind::General) {
        return Status(std::move(text), kind);
    }

    bool ok() const { return !m_failed; }
    const QString& errorText() const { return m_errorText; }
    // General for a success.
    FailureKind kind() const { return m_kind; }
    bool is(FailureKind kind) const { return m_failed && m_kind == kind; }

private:
    Status() = default;
    Status(QString text, FailureKind kind)
        : m_failed(true), m_errorText(std::move(text)), m_kind(kind) {}

    bool m_failed = false;
    QString m_errorText;
    FailureKind m_kind = FailureKind::General;
};

} // namespace qb
