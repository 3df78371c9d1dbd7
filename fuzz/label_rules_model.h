// A small model of the label-value rules on byte strings, written apart from
// the store so the harnesses can check the real code against it.
#pragma once

#include <cstddef>
#include <string>

namespace model {

constexpr std::size_t VALUE_LIMIT = 999;

// Offset just past the label's first occurrence; CR bytes are passed over when
// skip_cr is set (files) and count as characters otherwise (texts). A byte
// that breaks a partial match is not tried as a first byte. npos when absent.
inline std::size_t label_end(const std::string& bytes, const std::string& label, bool skip_cr)
{
    if (label.empty()) return std::string::npos;
    std::size_t matched = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (skip_cr && bytes[i] == '\r') continue;
        matched = bytes[i] == label[matched] ? matched + 1 : 0;
        if (matched == label.size()) return i + 1;
    }
    return std::string::npos;
}

// The value from offset to the end character, CR bytes dropped when skip_cr
// is set, at most 999 bytes, read as a C text (a zero byte ends it).
inline std::string value_at(const std::string& bytes, std::size_t offset, char end, bool skip_cr)
{
    std::string value;
    for (std::size_t i = offset; i < bytes.size() && value.size() < VALUE_LIMIT && bytes[i] != end; ++i)
        if (!(skip_cr && bytes[i] == '\r')) value += bytes[i];
    return value.substr(0, value.find('\0'));
}

inline std::string value_of(const std::string& bytes, const std::string& label, char end, bool skip_cr)
{
    const std::size_t at = label_end(bytes, label, skip_cr);
    return at == std::string::npos ? std::string() : value_at(bytes, at, end, skip_cr);
}

// The file after the label's value is replaced: the old value with its line
// end becomes the new value and CR LF; an absent label becomes a new last line.
inline std::string with_value(const std::string& bytes, const std::string& label, const std::string& value)
{
    const std::size_t start = label_end(bytes, label, true);
    if (start == std::string::npos) {
        const std::string before = bytes.empty() || bytes.back() == '\n' ? "" : "\r\n";
        return bytes + before + label + value + "\r\n";
    }
    const std::size_t lf = bytes.find('\n', start);
    const std::size_t line_end = lf == std::string::npos ? bytes.size() : lf + 1;
    return bytes.substr(0, start) + value + "\r\n" + bytes.substr(line_end);
}

// The text as a text-mode read hands it over: CR bytes dropped, cut at a zero byte.
inline std::string as_read_in_text_mode(const std::string& bytes)
{
    std::string text;
    for (char c : bytes)
        if (c != '\r') text += c;
    return text.substr(0, text.find('\0'));
}

// The bytes a text-mode write puts on disk.
inline std::string as_written_in_text_mode(const std::string& text)
{
    std::string bytes;
    for (char c : text) {
        if (c == '\n') bytes += '\r';
        bytes += c;
    }
    return bytes;
}

}  // namespace model
