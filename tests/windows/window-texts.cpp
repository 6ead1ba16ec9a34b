// Prints the controls of the shown top-level window of a title, one a line: its class, its
// text, and "checked" for a ticked box. Wine gives the X server no window for a control, so
// the installer's test reads its pages through this.
//   window-texts.exe TITLE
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
    const bool ticked = SendMessageW(control, BM_GETCHECK, 0, 0) == BST_CHECKED &&
                        std::wstring(kind) == L"Button";
    std::printf("%s|%s%s\n", utf8(kind).c_str(), utf8(text).c_str(), ticked ? "|checked" : "");
    return TRUE;
}
} // namespace

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    HWND window = FindWindowA(nullptr, argv[1]); // the titles looked for are ASCII
    if (window == nullptr || !IsWindowVisible(window)) return 1;
    EnumChildWindows(window, printControl, 0);
    return 0;
}
