// Walks the installer's pages as a user who takes every default: on each page, once it has
// settled, its texts are printed and none may name the installer's maker; then its default
// button (Next, I Agree, Install) is pressed. The last page must offer the "Start Vimbrel"
// box, ticked; Finish is pressed with it. Fails, saying what the page showed, when a page does
// not settle or the installer's window does not come or stays.
//   walk_installer.exe TITLE START   (the installer's window title, the box's text)
#include <windows.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

std::wstring textOf(HWND window) {
    wchar_t text[512] = {};
    GetWindowTextW(window, text, int(std::size(text)));
    std::wstring t = text;
    std::erase(t, L'&'); // the access keys' marks
    return t;
}

std::wstring classOf(HWND window) {
    wchar_t name[64] = {};
    GetClassNameW(window, name, int(std::size(name)));
    return name;
}

struct Control {
    HWND window;
    std::wstring text;
};

// The shown controls of the window and of the page inside it, with their texts.
std::vector<Control> shownControls(HWND installer) {
    std::vector<Control> shown;
    EnumChildWindows(
        installer,
        [](HWND child, LPARAM list) {
            if (IsWindowVisible(child))
                reinterpret_cast<std::vector<Control>*>(list)->push_back({child, textOf(child)});
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&shown));
    return shown;
}

std::wstring pageText(const std::vector<Control>& controls) {
    std::wstring all;
    for (const Control& c : controls)
        if (!c.text.empty()) all += c.text + L" | ";
    return all;
}

void say(const char* what, const std::wstring& text) {
    std::printf("%s%ls\n", what, text.c_str());
    std::fflush(stdout);
}

bool waitFor(auto done, std::chrono::seconds bound) {
    const auto end = Clock::now() + bound;
    while (!done()) {
        if (Clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50)); // the poll's interval
    }
    return true;
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: walk_installer TITLE START\n");
        return 2;
    }
    const std::wstring title = argv[1], start = argv[2];
    HWND installer = nullptr;
    if (!waitFor([&] { return (installer = FindWindowW(nullptr, title.c_str())) != nullptr; },
                 std::chrono::seconds(60))) {
        say("walk_installer: no window ", title);
        return 1;
    }
    std::wstring before;
    for (int page = 0; page < 12; ++page) {
        // Settled: its default button enabled, and a new page's texts unchanged for 300 ms
        // of polls. Installing takes its time.
        std::wstring now;
        auto since = Clock::now();
        const bool settled = waitFor(
            [&] {
                HWND next = GetDlgItem(installer, IDOK);
                const std::wstring seen = next && IsWindowVisible(next) && IsWindowEnabled(next)
                                              ? pageText(shownControls(installer))
                                              : std::wstring();
                if (seen != now) {
                    now = seen;
                    since = Clock::now();
                }
                return !now.empty() && now != before &&
                       Clock::now() - since >= std::chrono::milliseconds(300);
            },
            std::chrono::seconds(120));
        if (!IsWindow(installer)) {
            say("walk_installer: the installer ended before its last page, after: ", before);
            return 1;
        }
        if (!settled) {
            say("walk_installer: a page that did not settle: ", pageText(shownControls(installer)));
            return 1;
        }
        say("page: ", now);
        if (now.find(L"Nullsoft") != std::wstring::npos) {
            std::printf("walk_installer: a page names the installer's maker\n");
            return 1;
        }
        const std::vector<Control> controls = shownControls(installer);
        const std::wstring button = textOf(GetDlgItem(installer, IDOK));
        if (button == L"Finish") {
            bool ticked = false;
            for (const Control& c : controls)
                if (c.text == start && classOf(c.window) == L"Button")
                    ticked = SendMessageW(c.window, BM_GETCHECK, 0, 0) == BST_CHECKED;
            if (!ticked) {
                say("walk_installer: the last page has no ticked box ", start);
                return 1;
            }
        }
        PostMessageW(installer, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                     reinterpret_cast<LPARAM>(GetDlgItem(installer, IDOK)));
        if (button == L"Finish") {
            if (!waitFor([&] { return !IsWindow(installer); }, std::chrono::seconds(60))) {
                std::printf("walk_installer: the installer stayed after Finish\n");
                return 1;
            }
            return 0;
        }
        before = now;
    }
    std::printf("walk_installer: no last page after 12\n");
    return 1;
}
