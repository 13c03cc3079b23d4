// A stand-in for a control component, for Gantrel's tests on Windows: a DLL whose registration
// entry points record that they were called, under the name of the file they were loaded from,
// in the value HKEY_CURRENT_USER\Software\DE120 Norvane tests\Gantrel\<file name> ("registered"
// after DllRegisterServer; removed again by DllUnregisterServer).
#include <windows.h>

#include <cwchar>

namespace {

const wchar_t kKey[] = L"Software\\DE120 Norvane tests\\Gantrel";

HMODULE self = nullptr;

// The name of the file this DLL was loaded from, without its folder.
const wchar_t* OwnFileName(wchar_t* buffer, DWORD size) {
    const DWORD length = GetModuleFileNameW(self, buffer, size);
    if (length == 0 || length >= size) return nullptr;
    const wchar_t* slash = std::wcsrchr(buffer, L'\\');
    return slash ? slash + 1 : buffer;
}

} // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
    if (reason == DLL_PROCESS_ATTACH) self = instance;
    return TRUE;
}

extern "C" __declspec(dllexport) HRESULT STDAPICALLTYPE DllRegisterServer() {
    wchar_t path[MAX_PATH];
    const wchar_t* name = OwnFileName(path, MAX_PATH);
    if (!name) return E_FAIL;
    const wchar_t value[] = L"registered";
    const LSTATUS status = RegSetKeyValueW(HKEY_CURRENT_USER, kKey, name, REG_SZ, value,
                                           static_cast<DWORD>(sizeof value));
    return status == ERROR_SUCCESS ? S_OK : E_FAIL;
}

extern "C" __declspec(dllexport) HRESULT STDAPICALLTYPE DllUnregisterServer() {
    wchar_t path[MAX_PATH];
    const wchar_t* name = OwnFileName(path, MAX_PATH);
    if (!name) return E_FAIL;
    const LSTATUS status = RegDeleteKeyValueW(HKEY_CURRENT_USER, kKey, name);
    return status == ERROR_SUCCESS || status == ERROR_FILE_NOT_FOUND ? S_OK : E_FAIL;
}
