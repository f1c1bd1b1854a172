/*
 * Keeps all entries' UTF-16 characters in one vector, with one cumulative end offset per entry.
 * Entry i runs from the previous end (0 for the first) to ends[i]. The buffer is held by
 * shared_ptr. Every change goes through writable() first, which copies the buffer while another
 * list still shares it, so copies never see each other's changes.
 */
#include "TextList.h"

#include <algorithm>
#include <cstring>

namespace qb {

namespace {

// ORs the bytes together, eight at a time and then singly, and tests the top bit of every byte;
// any byte of 0x80 or above means not ASCII. An empty text counts as ASCII.
bool isAscii(const char* bytes, qsizetype length) {
    std::uint64_t high = 0;
    qsizetype i = 0;
    for (; i + 8 <= length; i += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, bytes + i, 8);
        high |= word;
    }
    for (; i < length; ++i) {
        high |= static_cast<unsigned char>(bytes[i]);
    }
    return (high & 0x8080808080808080u) == 0;
}

} // namespace

QStringView TextList::at(qsizetype index) const {
    const qsizetype from = start(index);
    // With ends {3, 5}, entry 1 starts at 3 and has 2 characters.
    return QStringView(m_data->chars.data() + from, m_data->ends[index] - from);
}

qsizetype TextList::indexOf(QStringView text) const {
    for (qsizetype i = 0; i < size(); ++i) {
        if (at(i) == text) {
            return i;
        }
    }
    return -1;
}

TextList::Data& TextList::writable() {
    if (!m_data) {
        m_data = std::make_shared<Data>();
    } else if (m_data.use_count() > 1) {
        // Copy on write: the other holders keep the old buffer.
        m_data = std::make_shared<Data>(*m_data);
    }
    return *m_data;
}

void TextList::reserve(qsizetype characters, qsizetype entries) {
    Data& data = writable();
    data.chars.reserve(std::size_t(characters));
    data.ends.reserve(std::size_t(entries));
}

void TextList::append(QStringView text) {
    Data& data = writable();
    data.chars.insert(data.chars.end(), text.utf16(), text.utf16() + text.size());
    data.ends.push_back(std::uint32_t(data.chars.size()));
}

void TextList::appendUtf8(const char* bytes, qsizetype length) {
    if (!isAscii(bytes, length)) {
        append(QString::fromUtf8(bytes, length));
        return;
    }
    // Plain ASCII, the common case of a long list, widens byte by byte.
    Data& data = writable();
    // Each byte widens to one char16_t, which is right only because every byte is ASCII.
    data.chars.insert(data.chars.end(), bytes, bytes + length);
    data.ends.push_back(std::uint32_t(data.chars.size()));
}

void TextList::append(const TextList& other) {
    if (isEmpty()) {
        // An empty list simply shares the other's buffer instead of copying its entries.
        m_data = other.m_data;
        return;
    }
    for (qsizetype i = 0; i < other.size(); ++i) {
        append(other.at(i));
    }
}

void TextList::insert(qsizetype index, QStringView text) {
    Data& data = writable();
    const qsizetype from = start(index);
    data.chars.insert(data.chars.begin() + from, text.utf16(), text.utf16() + text.size());
    // The new end starts at `from`, and the loop adds the text's size to it and every later end.
    // With ends {3, 5}, inserting "ab" at 1 gives {3, 3, 5} and then {3, 5, 7}.
    data.ends.insert(data.ends.begin() + index, std::uint32_t(from));
    for (auto end = data.ends.begin() + index; end != data.ends.end(); ++end) {
        *end += std::uint32_t(text.size());
    }
}

void TextList::replace(qsizetype index, QStringView text) {
    Data& data = writable();
    const qsizetype from = start(index);
    const qsizetype length = data.ends[index] - from;
    // Equal length is overwritten in place; otherwise remove and insert shift the later offsets.
    if (length == text.size()) {
        std::copy(text.utf16(), text.utf16() + text.size(), data.chars.begin() + from);
        return;
    }
    remove(index);
    insert(index, text);
}

void TextList::remove(qsizetype index) {
    Data& data = writable();
    const qsizetype from = start(index);
    const auto length = std::uint32_t(data.ends[index] - from);
    data.chars.erase(data.chars.begin() + from, data.chars.begin() + data.ends[index]);
    data.ends.erase(data.ends.begin() + index);
    // Every later end moves back by the removed length.
    for (auto end = data.ends.begin() + index; end != data.ends.end(); ++end) {
        *end -= length;
    }
}

} // namespace qb
