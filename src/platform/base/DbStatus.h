#pragma once

#include <QString>
#include <utility>

namespace qb {

// The outcome of a database call: success, or a failure with a text for the user.
class [[nodiscard]] DbStatus {
public:
    static DbStatus success() { return DbStatus(); }
    static DbStatus failure(QString text) { return DbStatus(std::move(text)); }

    bool ok() const { return !m_failed; }
    const QString& errorText() const { return m_errorText; }

private:
    DbStatus() = default;
    explicit DbStatus(QString text) : m_failed(true), m_errorText(std::move(text)) {}

    bool m_failed = false;
    QString m_errorText;
};

} // namespace qb
