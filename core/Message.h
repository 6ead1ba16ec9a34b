#pragma once
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

// Marks a text for the translators' tools without the toolkit; the same as Qt's own macro,
// which may come first.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif
#ifndef QT_TRANSLATE_N_NOOP
#define QT_TRANSLATE_N_NOOP(scope, x) x // a text with plural forms, chosen by the count
#endif

namespace vimbrel {

/// A message of the toolkit-free layers, kept as its English text and its arguments so that
/// the toolkit layer can word it in the user's language. The text holds %1, %2, ... for the
/// arguments and %n for the count, as the toolkit's translations have them.
struct Message {
    Message(const char* scope_, const char* text_, std::vector<std::string> args_ = {},
            int count_ = -1)
        : scope(scope_), text(text_), args(std::move(args_)), count(count_) {}

    const char* scope; ///< the translators' context
    const char* text;  ///< English, marked with QT_TRANSLATE_NOOP where it is written
    std::vector<std::string> args;
    int count; ///< what %n counts, where the text counts something (plural forms); else -1
};

/// The message in English, its arguments and count in place.
inline std::string english(const Message& m) {
    std::string out;
    for (const char* c = m.text; *c != '\0'; ++c) {
        if (c[0] == '%' && c[1] == 'n' && m.count >= 0) {
            out += std::to_string(m.count);
            ++c;
        } else if (c[0] == '%' && c[1] >= '1' && c[1] <= '9' &&
                   std::size_t(c[1] - '1') < m.args.size()) {
            out += m.args[std::size_t(c[1] - '1')];
            ++c;
        } else {
            out += *c;
        }
    }
    return out;
}

/// An error whose message the toolkit layer words in the user's language; what() is English.
class WordedError : public std::runtime_error {
public:
    explicit WordedError(Message m) : std::runtime_error(english(m)), message_(std::move(m)) {}
    const Message& message() const { return message_; }

private:
    Message message_;
};

} // namespace vimbrel
