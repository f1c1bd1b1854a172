#pragma once

#include <QString>
#include <utility>

namespace qb {

// The outcome of a platform call that can fail: success, or a failure with a text.
class [[nodiscard]] Status {
public:
    static Status success() { return Status(); }
    static Status failure(QString text) { return Status(std::move(text)); }

    bool ok() const { return !m_failed; }
    const QString& errorText() const { return m_errorText; }

private:
    Status() = default;
    explicit Status(QString text) : m_failed(true), m_errorText(std::move(text)) {}

    bool m_failed = false;
    QString m_errorText;
};

} // namespace qb
