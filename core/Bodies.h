#pragma once
#include "core/Message.h"

#include <array>
#include <string_view>

namespace vimbrel {

/// A preset of the gravity list that the window translates: a body, or a large multiple of g.
struct NamedPreset {
    const char* item;      ///< the item in English, every blank kept: the list shows it as it is
    double g;              ///< its gravity [g]
    std::string_view body; ///< what the program's descriptions call it; empty for a multiple of g
};

/// A preset whose item is a number, the same in every language.
struct NumberedPreset {
    std::string_view item;
    double g; ///< [g]; the item reads as this value, but for "1.00."
};

/// The named presets, first in the gravity list, in the list's order. Translated in the
/// control window's context, where the page's translations look too.
inline constexpr auto namedPresets = std::to_array<NamedPreset>({
    //: Gravity list item; the box shows 80 px of it
    {QT_TRANSLATE_NOOP("vimbrel::ControlWindow", "Earth ( 1 g)"), 1, "Earth"},
    //: Gravity list item; the box shows 80 px of it
    {QT_TRANSLATE_NOOP("vimbrel::ControlWindow", "Moon  (1/6 g )"), 0.16, "Moon"},
    //: Gravity list item; the box shows 80 px of it
    {QT_TRANSLATE_NOOP("vimbrel::ControlWindow", "Mars    (4/10 g)"), 0.6, "Mars"},
    //: Gravity list item; the box shows 80 px of it
    {QT_TRANSLATE_NOOP("vimbrel::ControlWindow", "Jupiter  (4 g)"), 4, "Jupiter"},
    //: Gravity list item; the box shows 80 px of it
    {QT_TRANSLATE_NOOP("vimbrel::ControlWindow", "The Sun  (100 g)"), 100, "Sun"},
    //: Gravity list item; the box shows 80 px of it (the English one is cut)
    {QT_TRANSLATE_NOOP("vimbrel::ControlWindow", "Asteroid  (1/100 g)"), 0.01, "asteroid"},
    //: Gravity list item (g: Earth's gravity); the box shows 80 px of it
    {QT_TRANSLATE_NOOP("vimbrel::ControlWindow", "200 g"), 200, {}},
    //: Gravity list item; the box shows 80 px of it
    {QT_TRANSLATE_NOOP("vimbrel::ControlWindow", "500 g"), 500, {}},
    //: Gravity list item; the box shows 80 px of it
    {QT_TRANSLATE_NOOP("vimbrel::ControlWindow", "1000 g"), 1000, {}},
});

/// The numbered presets, after the named ones.
inline constexpr auto numberedPresets = std::to_array<NumberedPreset>({
    {"0.1", 0.1},   {"0.2", 0.2},  {"0.25", 0.25}, {"0.3", 0.3}, {"0.4", 0.4},  {"0.5", 0.5},
    {"0.6", 0.6},   {"0.7", 0.7},  {"0.75", 0.75}, {"0.8", 0.8}, {"0.9", 0.9},  {"1.00.", 1},
    {"1.25", 1.25}, {"1.50", 1.5}, {"1.75", 1.75}, {"2.00", 2},  {"2.50", 2.5}, {"3.00", 3},
    {"3.50", 3.5},  {"4.00", 4},   {"4.50", 4.5},  {"5.00", 5},  {"5.50", 5.5}, {"6.00", 6},
    {"6.50", 6.5},  {"7.00", 7},   {"7.50", 7.5},  {"8.00", 8},  {"8.50", 8.5}, {"9.00", 9},
    {"9.50", 9.5},  {"10", 10},    {"11", 11},     {"12", 12},   {"13", 13},    {"14", 14},
    {"15", 15},     {"16", 16},    {"17", 17},     {"18", 18},   {"19", 19},    {"20", 20},
    {"25", 25},     {"30", 30},    {"35", 35},     {"40", 40},   {"45", 45},    {"50", 50},
    {"55", 55},     {"60", 60},    {"65", 65},     {"70", 70},   {"75", 75},    {"80", 80},
    {"85", 85},     {"90", 90},    {"95", 95},     {"100", 100},
});

inline constexpr int gravityNamedCount = int(namedPresets.size());
inline constexpr int gravityItemCount = gravityNamedCount + int(numberedPresets.size());

namespace detail {
// The named presets, then the numbered; `pick` reads what the list needs of a row.
template <typename T, typename Pick>
constexpr std::array<T, gravityItemCount> wholeList(Pick pick) {
    std::array<T, gravityItemCount> out{};
    std::size_t i = 0;
    for (const NamedPreset& p : namedPresets)
        out[i++] = pick(std::string_view(p.item), p.g);
    for (const NumberedPreset& p : numberedPresets)
        out[i++] = pick(p.item, p.g);
    return out;
}
} // namespace detail

/// The items of the whole gravity list, named then numbered.
inline constexpr std::array<std::string_view, gravityItemCount> gravityItems =
    detail::wholeList<std::string_view>([](std::string_view item, double) { return item; });
/// The value of each gravity item [g].
inline constexpr std::array<double, gravityItemCount> gravityPresets =
    detail::wholeList<double>([](std::string_view, double g) { return g; });

} // namespace vimbrel
