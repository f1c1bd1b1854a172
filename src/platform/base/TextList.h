#pragma once

#include <QString>
#include <QStringView>
#include <cstdint>
#include <memory>
#include <vector>

namespace qb {

// A list of texts held one after the other in one buffer, as a long list of names is kept: an
// entry costs its characters and an offset, not a string of its own. Copies share the buffer
// until one of them changes.
class TextList {
public:
    qsizetype size() const { return m_data ? qsizetype(m_data->ends.size()) : 0; }
    bool isEmpty() const { return size() == 0; }
    // Valid until the list changes.
    QStringView at(qsizetype index) const;
    QString text(qsizetype index) const { return at(index).toString(); }
    // The first entry that is the text, or -1.
    qsizetype indexOf(QStringView text) const;

    // Room for that many characters in that many entries, taken as they are filled.
    void reserve(qsizetype characters, qsizetype entries);
    void append(QStringView text);
    void appendUtf8(const char* bytes, qsizetype length);
    void append(const TextList& other);
    void insert(qsizetype index, QStringView text);
    void replace(qsizetype index, QStringView text);
    void remove(qsizetype index);
    void clear() { m_data.reset(); }

private:
    struct Data {
        std::vector<char16_t> chars;
        std::vector<std::uint32_t> ends; // where each entry ends in chars
    };
    qsizetype start(qsizetype index) const { return index == 0 ? 0 : m_data->ends[index - 1]; }
    Data& writable();

    std::shared_ptr<Data> m_data;
};

} // namespace qb
