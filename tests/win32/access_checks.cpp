// What a Windows screen reader reads of the running program, read as one
// does: through oleacc, from a process of its own. tests/e2e/wine_e2e.sh runs
// it under Wine while zarkane.exe shows its three-card reading (one card
// sideways, the third upside down), the focus on the first card. It lists the
// cards of the main window, moves the program's focus to the right and hears
// the focus event, presses the third card through its default action and
// lists the reading dialog that opens. It plays the screen reader, a program
// of Windows apart from ours, so it speaks to Windows directly.
//
// Prints what it read, then "boxes: " and each card's place in the main
// window's client area as WIDTHxHEIGHT+LEFT+TOP; each failed check as
// "FAIL: ...". Ends with the count of failed checks.
#include <windows.h>
#include <ole2.h>
#include <oleacc.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/win32/com_ptr.h"

using platform::win32::ComPtr;

namespace {

int failures = 0;

void check(bool ok, const std::string& what)
{
    if (ok) return;
    std::printf("FAIL: %s\n", what.c_str());
    ++failures;
}

bool starts_with(const std::string& text, const std::string& start) { return text.rfind(start, 0) == 0; }

bool ends_with(const std::string& text, const std::string& end)
{
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

VARIANT child(LONG id)
{
    VARIANT v;
    VariantInit(&v);
    V_VT(&v) = VT_I4;
    V_I4(&v) = id;
    return v;
}

// A BSTR answer as UTF-8, freed; empty when there was none.
std::string text_of(HRESULT result, BSTR text)
{
    std::string out;
    if (SUCCEEDED(result) && text) {
        const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
        out.resize(size > 0 ? static_cast<std::size_t>(size) : 1);
        WideCharToMultiByte(CP_UTF8, 0, text, -1, out.data(), size, nullptr, nullptr);
        out.pop_back();
    }
    SysFreeString(text);
    return out;
}

std::string name(IAccessible* object, LONG id)
{
    BSTR text = nullptr;
    const HRESULT result = object->get_accName(child(id), &text);
    return text_of(result, text);
}

std::string description(IAccessible* object, LONG id)
{
    BSTR text = nullptr;
    const HRESULT result = object->get_accDescription(child(id), &text);
    return text_of(result, text);
}

std::string default_action(IAccessible* object, LONG id)
{
    BSTR text = nullptr;
    const HRESULT result = object->get_accDefaultAction(child(id), &text);
    return text_of(result, text);
}

// A role or state answer; -1 when there was none.
LONG number(HRESULT result, VARIANT& v)
{
    const LONG n = SUCCEEDED(result) && V_VT(&v) == VT_I4 ? V_I4(&v) : -1;
    VariantClear(&v);
    return n;
}

LONG role(IAccessible* object, LONG id)
{
    VARIANT v;
    VariantInit(&v);
    return number(object->get_accRole(child(id), &v), v);
}

LONG state(IAccessible* object, LONG id)
{
    VARIANT v;
    VariantInit(&v);
    return number(object->get_accState(child(id), &v), v);
}

LONG focus(IAccessible* object)
{
    VARIANT v;
    VariantInit(&v);
    return number(object->get_accFocus(&v), v);
}

std::string role_text(LONG role)
{
    char text[64] = "";
    GetRoleTextA(static_cast<DWORD>(role), text, sizeof text);
    return text;
}

ComPtr<IAccessible> client_of(HWND window)
{
    ComPtr<IAccessible> object;
    AccessibleObjectFromWindow(window, OBJID_CLIENT, IID_IAccessible, object.put_void());
    return object;
}

std::vector<VARIANT> children(IAccessible* object)
{
    LONG count = 0;
    if (FAILED(object->get_accChildCount(&count)) || count <= 0) return {};
    std::vector<VARIANT> found(static_cast<std::size_t>(count));
    LONG got = 0;
    if (FAILED(AccessibleChildren(object, 0, count, found.data(), &got))) got = 0;
    found.resize(static_cast<std::size_t>(got));
    return found;
}

// The visible top-level window whose caption starts so, or the visible
// window owned by owner.
struct WindowSearch {
    const char* caption;
    HWND owner;
    HWND found;
};

BOOL CALLBACK look_at(HWND window, LPARAM param)
{
    auto* s = reinterpret_cast<WindowSearch*>(param);
    char text[256] = "";
    GetWindowTextA(window, text, sizeof text);
    const bool match = s->caption ? starts_with(text, s->caption) && !GetWindow(window, GW_OWNER)
                                  : GetWindow(window, GW_OWNER) == s->owner;
    if (IsWindowVisible(window) && match) s->found = window;
    return !s->found;
}

// The window searched for; none after ten seconds.
HWND find_window(const char* caption, HWND owner)
{
    WindowSearch search{caption, owner, nullptr};
    for (int tries = 0; tries < 100 && !search.found; ++tries) {
        EnumWindows(look_at, reinterpret_cast<LPARAM>(&search));
        if (!search.found) Sleep(100);
    }
    return search.found;
}

// The place of the card as the reading's pictures are found on the screen.
std::string box_in_client(HWND window, IAccessible* object, LONG id)
{
    LONG left = 0, top = 0, width = 0, height = 0;
    if (FAILED(object->accLocation(&left, &top, &width, &height, child(id)))) return "none";
    POINT at{left, top};
    ScreenToClient(window, &at);
    return std::to_string(width) + "x" + std::to_string(height) + "+" + std::to_string(at.x) + "+" + std::to_string(at.y);
}

// The focus event the program raises for the card the focus comes to.
struct FocusHeard {
    HWND window = nullptr;
    LONG object = 0;
    LONG child = -1;
} heard;

void CALLBACK on_focus(HWINEVENTHOOK, DWORD, HWND window, LONG object, LONG child, DWORD, DWORD)
{
    heard = {window, object, child};
}

bool focus_event_within(HWND window, LONG card, DWORD milliseconds)
{
    const DWORD start = GetTickCount();
    MSG msg;
    while (GetTickCount() - start < milliseconds) {
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
        if (heard.window == window && heard.object == OBJID_CLIENT && heard.child == card) return true;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
    }
    return false;
}

// The three cards: push buttons named by card and how each lies, described
// by their positions, placed on their pictures, the first one focused.
std::vector<std::string> cards(HWND main, IAccessible* client)
{
    const std::vector<VARIANT> found = children(client);
    check(found.size() == 3, "the main window's client area has the three cards as children, not " +
                                 std::to_string(found.size()));
    std::vector<std::string> names;
    std::string boxes;
    for (std::size_t i = 0; i < found.size(); ++i) {
        const LONG id = static_cast<LONG>(i) + 1;
        const std::string card = "card " + std::to_string(id);
        check(V_VT(&found[i]) == VT_I4 && V_I4(&found[i]) == id, card + " is child " + std::to_string(id));
        names.push_back(name(client, id));
        const std::string said = description(client, id);
        const LONG states = state(client, id);
        std::printf("%s: %s \"%s\", \"%s\", action \"%s\"%s%s\n", card.c_str(), role_text(role(client, id)).c_str(),
                    names.back().c_str(), said.c_str(), default_action(client, id).c_str(),
                    states >= 0 && (states & STATE_SYSTEM_FOCUSABLE) ? ", focusable" : "",
                    states >= 0 && (states & STATE_SYSTEM_FOCUSED) ? ", focused" : "");
        check(role(client, id) == ROLE_SYSTEM_PUSHBUTTON, card + " is a push button");
        check(!names.back().empty(), card + " has a name");
        check(starts_with(said, "Position " + std::to_string(id) + " of 3: "), card + " is described by its position");
        check(default_action(client, id) == "Press", card + "'s default action is Press");
        check(states >= 0 && (states & STATE_SYSTEM_FOCUSABLE), card + " is focusable");
        check(states >= 0 && ((states & STATE_SYSTEM_FOCUSED) != 0) == (id == 1), card + " is focused when first");
        boxes += " " + box_in_client(main, client, id);
    }
    std::printf("boxes:%s\n", boxes.c_str());
    if (names.size() == 3) {
        check(ends_with(names[1], ", lying sideways"), "the second card's name says it lies sideways");
        check(ends_with(names[2], ", reversed"), "the third card's name says it is reversed");
    }
    check(focus(client) == 1, "the client area's focus is the first card");
    return names;
}

// The program's own keyboard focus moves right, to the second card: a
// screen reader hears it.
void focus_moves(HWND main, IAccessible* client)
{
    DWORD process = 0;
    GetWindowThreadProcessId(main, &process);
    const HWINEVENTHOOK hook =
        SetWinEventHook(EVENT_OBJECT_FOCUS, EVENT_OBJECT_FOCUS, nullptr, on_focus, process, 0, WINEVENT_OUTOFCONTEXT);
    check(hook != nullptr, "a focus event hook is set");
    PostMessageA(main, WM_KEYDOWN, VK_RIGHT, 0);
    const bool told = focus_event_within(main, 2, 5000);
    if (hook) UnhookWinEvent(hook);
    check(told, "the focus event names the second card");
    check(focus(client) == 2, "the client area's focus is the second card");
    std::printf("focus: Right, then card %ld\n", static_cast<long>(focus(client)));
}

// The third card pressed through its default action opens its reading
// dialog, whose controls Windows tells by their texts.
void press_opens_reading(HWND main, IAccessible* client, const std::string& third)
{
    check(client->accDoDefaultAction(child(3)) == S_OK, "the third card's default action is taken");
    const HWND dialog = find_window(nullptr, main);
    check(dialog != nullptr, "pressing the third card opens a dialog over the main window");
    if (!dialog) return;
    const ComPtr<IAccessible> object = client_of(dialog);
    check(static_cast<bool>(object), "the dialog answers for its client area");
    if (!object) return;
    std::printf("dialog \"%s\":\n", name(object.get(), CHILDID_SELF).c_str());
    const std::string card = third.substr(0, third.rfind(", reversed"));
    bool names_card = false;
    bool has_ok = false;
    for (VARIANT& v : children(object.get())) {
        ComPtr<IOleWindow> window;
        HWND control = nullptr;
        if (V_VT(&v) == VT_DISPATCH && V_DISPATCH(&v) &&
            SUCCEEDED(V_DISPATCH(&v)->QueryInterface(IID_IOleWindow, window.put_void())))
            window->GetWindow(&control);
        VariantClear(&v);
        const ComPtr<IAccessible> control_object = control ? client_of(control) : ComPtr<IAccessible>();
        if (!control_object) continue;
        char kind[64] = "";
        GetClassNameA(control, kind, sizeof kind);
        const std::string said = name(control_object.get(), CHILDID_SELF);
        std::printf("  %s, %s: \"%s\"\n", kind, role_text(role(control_object.get(), CHILDID_SELF)).c_str(),
                    said.substr(0, said.find('\n')).c_str());
        names_card = names_card || starts_with(said, card);
        has_ok = has_ok || (lstrcmpiA(kind, "Button") == 0 && said == "OK");
    }
    check(names_card, "the dialog tells the pressed card, " + card);
    check(has_ok, "the dialog's OK button is named OK");
}

}  // namespace

int main()
{
    // What was read before a hang still reaches the log.
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    {
        const HWND main = find_window("Quorvale Zarkane", nullptr);
        check(main != nullptr, "the main window is found");
        const ComPtr<IAccessible> client = main ? client_of(main) : ComPtr<IAccessible>();
        check(static_cast<bool>(client), "the main window answers for its client area");
        if (client) {
            char caption[256] = "";
            GetWindowTextA(main, caption, sizeof caption);
            std::printf("main window \"%s\", client area \"%s\"\n", caption, name(client.get(), CHILDID_SELF).c_str());
            check(name(client.get(), CHILDID_SELF) == caption, "the client area is named by the caption");
            const std::vector<std::string> names = cards(main, client.get());
            focus_moves(main, client.get());
            if (names.size() == 3) press_opens_reading(main, client.get(), names[2]);
        }
    }
    CoUninitialize();
    std::printf("access: %d failed\n", failures);
    return failures;
}
