// Prints the controls of the shown top-level window whose title begins with TITLE (an
// installer adds its page's to it), one a line: its class, its
// text, and "checked" for a ticked box; with --next, presses its default button (Next,
// Install, Finish) instead, as Enter would, and returns when that is done (false when the
// button is disabled), where X11 key events may miss Wine's focus. Wine
// gives the X server no window for a control, so the installer's test reads and turns its
// pages through this.
//   window-texts.exe TITLE [--next]
#include <windows.h>

#include <cstdio>
#include <string>

namespace {
std::string utf8(const std::wstring& text) {
    const int n = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), int(text.size()), nullptr, 0,
                                      nullptr, nullptr);
    std::string out(std::size_t(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.c_str(), int(text.size()), out.data(), n, nullptr,
                        nullptr);
    return out;
}

BOOL CALLBACK printControl(HWND control, LPARAM) {
    if (!IsWindowVisible(control)) return TRUE;
    wchar_t kind[64] = {};
    GetClassNameW(control, kind, 64);
    std::wstring text(std::size_t(GetWindowTextLengthW(control)) + 1, L'\0');
    text.resize(std::size_t(GetWindowTextW(control, text.data(), int(text.size()))));
    const bool ticked =
        SendMessageW(control, BM_GETCHECK, 0, 0) == BST_CHECKED && std::wstring(kind) == L"Button";
    std::printf("%s|%s%s\n", utf8(kind).c_str(), utf8(text).c_str(), ticked ? "|checked" : "");
    return TRUE;
}
struct Search {
    std::string title;
    HWND found = nullptr;
};

BOOL CALLBACK matchWindow(HWND window, LPARAM param) {
    auto* search = reinterpret_cast<Search*>(param);
    char title[256] = {};
    GetWindowTextA(window, title, int(sizeof title)); // the titles looked for are ASCII
    if (!IsWindowVisible(window) || std::string(title).rfind(search->title, 0) != 0) return TRUE;
    search->found = window;
    return FALSE;
}
} // namespace

int main(int argc, char** argv) {
    const bool next = argc == 3 && std::string(argv[2]) == "--next";
    if (argc != 2 && !next) return 2;
    Search search{argv[1]};
    EnumWindows(matchWindow, LPARAM(&search));
    HWND window = search.found;
    if (window == nullptr) return 1;
    if (next) {
        HWND button = GetDlgItem(window, IDOK);
        if (button == nullptr || !IsWindowEnabled(button)) return 1;
        // Sent, not posted: it returns once the next page is up.
        DWORD_PTR result = 0;
        return SendMessageTimeoutW(window, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), LPARAM(button),
                                   SMTO_ABORTIFHUNG, 10000, &result)
                   ? 0
                   : 1;
    }
    EnumChildWindows(window, printControl, 0);
    return 0;
}
