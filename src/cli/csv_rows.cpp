#include "cli/csv_rows.h"

// Hand-written rather than taken from a library: obrix-score is also built for Windows with
// mingw-w64, for which Debian packages no csv library, and the reader has to give the number
// of the file's row (not line) that a message names, and hold one row at a time.

namespace obrix::cli {

bool CsvRows::fill() {
    if (position_ < size_)
        return true;
    position_ = 0;
    size_ = std::fread(buffer_.data(), 1, buffer_.size(), file_);
    if (size_ == 0 && std::ferror(file_))
        failed_ = true;
    return size_ > 0;
}

int CsvRows::get() {
    return fill() ? static_cast<unsigned char>(buffer_[position_++]) : kEnd;
}

int CsvRows::peek() {
    return fill() ? static_cast<unsigned char>(buffer_[position_]) : kEnd;
}

bool CsvRows::skipPrefix(std::string_view prefix) {
    fill();
    if (std::string_view(buffer_.data() + position_, size_ - position_).starts_with(prefix)) {
        position_ += prefix.size();
        return true;
    }
    return false;
}

bool CsvRows::next(std::vector<std::string>& cells) {
    cells.clear();
    tooLong_ = false;
    if (peek() == kEnd)
        return false;
    ++rowNumber_;
    cells.emplace_back();
    std::size_t length = 0;
    const auto append = [&](char c) {
        if (++length <= kRowLimit)
            cells.back() += c;
        else
            tooLong_ = true;
    };
    bool quoted = false;    // inside double quotes
    bool fieldStart = true; // nothing of the current field read yet
    for (;;) {
        const int next = get();
        if (next == kEnd)
            return !failed_; // the last row may end without a line break
        const char c = static_cast<char>(next);
        if (quoted) {
            // A doubled double quote stands for one; a single one closes the quotes.
            if (c != '"')
                append(c);
            else if (peek() == '"')
                append(static_cast<char>(get()));
            else
                quoted = false;
            continue;
        }
        if (c == separator_) {
            cells.emplace_back();
            fieldStart = true;
            continue;
        }
        if (c == '\r' || c == '\n') {
            if (c == '\r' && peek() == '\n')
                get();
            return true;
        }
        if (c == '"' && fieldStart) {
            quoted = true;
            fieldStart = false;
            continue;
        }
        // Text after a closing quote, or a quote within an unquoted field, is taken as it is.
        fieldStart = false;
        append(c);
    }
}

} // namespace obrix::cli
