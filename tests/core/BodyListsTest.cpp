// The descriptions that list the bodies of the gravity list (the README, the manual page, the
// AppStream metadata, the package's description and the metadata's translations) name every
// body of the list, in the list's order, so that a body added to the list is added to them.
#include "core/Bodies.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

using namespace vimbrel;

namespace {

std::string read(const std::string& relative) {
    std::ifstream in(std::string(VIMBREL_SOURCE_DIR) + '/' + relative, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + relative);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

// ASCII letters folded to lower case; the bytes of other letters stay as they are, which is
// enough for the words the lists start with (a capital at a sentence's start).
std::string folded(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return s;
}

bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c & 0x80) != 0;
}

// The text's sentences: each ends at a period followed by white space, or at the end.
std::vector<std::string> sentences(const std::string& text) {
    std::vector<std::string> out;
    std::size_t from = 0;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i] == '.' && (i + 1 == text.size() || std::isspace((unsigned char)text[i + 1]))) {
            out.push_back(text.substr(from, i - from));
            from = i + 1;
        }
    out.push_back(text.substr(from));
    return out;
}

// Whether the sentence names each word, each at a word's start, in that order.
bool namesInOrder(const std::string& sentence, const std::vector<std::string>& words) {
    const std::string s = folded(sentence);
    std::size_t at = 0;
    for (const std::string& word : words) {
        const std::string w = folded(word);
        for (;; ++at) {
            at = s.find(w, at);
            if (at == std::string::npos) return false;
            if (at == 0 || !isLetter(s[at - 1])) break;
        }
        at += w.size();
    }
    return true;
}

bool someSentenceNames(const std::string& text, const std::vector<std::string>& words) {
    for (const std::string& s : sentences(text))
        if (namesInOrder(s, words)) return true;
    return false;
}

std::vector<std::string> englishBodies() {
    std::vector<std::string> out;
    for (const NamedPreset& p : namedPresets)
        if (!p.body.empty()) out.emplace_back(p.body);
    return out;
}

std::string joined(const std::vector<std::string>& words) {
    std::string out;
    for (const std::string& w : words)
        out += (out.empty() ? "" : ", ") + w;
    return out;
}

std::string xmlText(std::string s) {
    const std::pair<const char*, const char*> entities[] = {
        {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}};
    for (const auto& [entity, c] : entities)
        for (std::size_t at; (at = s.find(entity)) != std::string::npos;)
            s.replace(at, std::string(entity).size(), c);
    return s;
}

// What the translation of the control window calls each body: the first word of its item.
std::vector<std::string> translatedBodies(const std::string& ts) {
    const std::size_t context = ts.find("<name>vimbrel::ControlWindow</name>");
    if (context == std::string::npos) throw std::runtime_error("no control window context");
    const std::size_t end = ts.find("</context>", context);
    std::vector<std::string> out;
    for (const NamedPreset& p : namedPresets) {
        if (p.body.empty()) continue;
        const std::size_t source = ts.find("<source>" + std::string(p.item) + "</source>", context);
        const std::size_t open = ts.find("<translation>", source);
        if (source >= end || open >= end)
            throw std::runtime_error("no translation of \"" + std::string(p.item) + '"');
        const std::size_t from = open + std::string("<translation>").size();
        const std::string item = xmlText(ts.substr(from, ts.find("</translation>", from) - from));
        out.push_back(item.substr(0, item.find_first_of(" (")));
    }
    return out;
}

struct PoEntry {
    std::string id, text;
};

// A .po file's entries, their strings joined and unescaped.
std::vector<PoEntry> poEntries(const std::string& po) {
    std::vector<PoEntry> out;
    std::string* into = nullptr;
    std::istringstream lines(po);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("msgid ", 0) == 0) {
            out.emplace_back();
            into = &out.back().id;
        } else if (line.rfind("msgstr ", 0) == 0 && !out.empty()) {
            into = &out.back().text;
        } else if (line.empty() || line[0] != '"') {
            into = nullptr;
            continue;
        }
        const std::size_t open = line.find('"'), close = line.rfind('"');
        if (into == nullptr || open == close) continue;
        for (std::size_t i = open + 1; i < close; ++i) {
            if (line[i] == '\\' && i + 1 < close) {
                ++i;
                *into += line[i] == 'n' ? '\n' : line[i];
            } else {
                *into += line[i];
            }
        }
    }
    return out;
}

std::vector<std::string> languages() {
    std::vector<std::string> out;
    std::istringstream in(read("i18n/LINGUAS"));
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] != '#') out.push_back(line);
    return out;
}

} // namespace

TEST(BodyLists, EachBodyIsNamedInItsItem) {
    for (const NamedPreset& p : namedPresets)
        if (!p.body.empty()) {
            EXPECT_TRUE(namesInOrder(p.item, {std::string(p.body)})) << p.item << ": " << p.body;
        }
}

class EnglishList : public testing::TestWithParam<const char*> {};

TEST_P(EnglishList, NamesEveryBodyInOrder) {
    const std::vector<std::string> bodies = englishBodies();
    EXPECT_TRUE(someSentenceNames(read(GetParam()), bodies))
        << GetParam() << " has no sentence that names " << joined(bodies) << " in that order";
}

INSTANTIATE_TEST_SUITE_P(Files, EnglishList,
                         testing::Values("README.md", "packaging/vimbrel.1",
                                         "packaging/vimbrel.metainfo.xml.in", "CMakeLists.txt"),
                         [](const testing::TestParamInfo<const char*>& row) {
                             std::string name;
                             for (const char* c = row.param; *c != '\0'; ++c)
                                 name += std::isalnum((unsigned char)*c) ? *c : '_';
                             return name;
                         });

// Each translated description that lists the bodies lists them too, by the names the
// program's own translation gives them.
TEST(BodyLists, TranslatedMetadataNamesEveryBodyInOrder) {
    const std::vector<std::string> english = englishBodies();
    ASSERT_FALSE(languages().empty());
    for (const std::string& language : languages()) {
        const std::vector<std::string> translated =
            translatedBodies(read("i18n/vimbrel_" + language + ".ts"));
        int lists = 0;
        for (const PoEntry& e : poEntries(read("i18n/" + language + ".po"))) {
            if (!someSentenceNames(e.id, english)) continue;
            ++lists;
            EXPECT_TRUE(someSentenceNames(e.text, translated))
                << language << ".po: \"" << e.text << "\" does not name " << joined(translated)
                << " in that order";
        }
        EXPECT_GT(lists, 0) << language << ".po: no text names " << joined(english);
    }
}
