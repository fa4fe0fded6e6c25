// Encrypted stylesheets, rendering and translation.
#include "api/boundary.h"
#include "documents/rendering/dotnet_version.h"
#include "platform/cp1251.h"
#include "platform/message.h"

using namespace vrk;

namespace {

Code ReportTranslation(Code code) {
  if (code != VRK_OK) ShowMessage("Ошибка перевода текста"_cp);
  return code;
}

}  // namespace

int32_t GetDecryptXslt(int32_t mode, const char* name, char** text) {
  return Guard({}, [&](Library& library) {
    const bool needs_name = mode == VRK_XSLT_LOAD || mode == VRK_XSLT_GET ||
                            mode == VRK_XSLT_ENCRYPT || mode == VRK_XSLT_DECRYPT;
    if ((needs_name && !name) || (mode == VRK_XSLT_GET && !text)) return VRK_BAD_ARGUMENT;
    char* unwanted = nullptr;
    return library.renderer.stylesheets.GetTransCry(mode, std::string(name ? name : ""),
                                                    ReadCipherSettings(library.engine.main_ini),
                                                    text ? *text : unwanted);
  });
}

int32_t VrkTranslateHTML(const char* path, int32_t direction, uint16_t kind) {
  return Guard({path}, [&](Library& library) {
    return kind == VRK_PAGE_XML ? library.renderer.TranslateXml(path, direction)
                                : library.renderer.TranslateHtml(path, direction);
  });
}

int32_t VrkTranslateTxt(const char* in_path, const char* out_path) {
  return Guard({in_path, out_path}, [&](Library& library) {
    return ReportTranslation(library.languages.TranslateFile(
        in_path, out_path, LinguisticFolder(library.engine.root_folder)));
  });
}

int32_t VrkTranslateBuf(char** text, int32_t size, int32_t* direction) {
  return Guard({text, direction}, [&](Library& library) {
    if (*text == nullptr || size <= 0) return VRK_BAD_ARGUMENT;
    if (*direction != VRK_TO_BELARUSIAN && *direction != VRK_TO_RUSSIAN) {
      *direction = VRK_DETECT_DIRECTION;
    }
    return ReportTranslation(library.languages.TranslateBuffer(
        std::span(*text, size), *direction, LinguisticFolder(library.engine.root_folder)));
  });
}

const char* GetDotNetVersion() {
  const char* version = "";
  Guard({}, [&](Library& library) {
    library.renderer.dotnet_version = GetDotNetVersion(TRegistry::Open());
    version = library.renderer.dotnet_version.c_str();
    return VRK_OK;
  });
  return version;
}

int32_t CheckDotNetVersion(const char*) {
  return Guard({}, [](Library&) -> Code { return CheckDotNetVersion(TRegistry::Open()); });
}

int32_t LoadDynamicDll_forTransform(uint8_t kind) {
  return Guard({}, [&](Library& library) {
    return library.renderer.transforms.LoadDynamicDll_forTransform(kind);
  });
}

int32_t FreeDynamicDll_forTransform() {
  return Guard({}, [](Library& library) {
    library.renderer.transforms.FreeDynamicDll_forTransform();
    return VRK_OK;
  });
}

int32_t CallXSLTTransform(const char* xml_path, const char* stylesheet, const char* output_path,
                          const char* code_page) {
  return Guard({xml_path, stylesheet, output_path, code_page}, [&](Library& library) {
    return library.renderer.transforms.CallXSLTTransform(xml_path, stylesheet, output_path,
                                                         code_page);
  });
}

int32_t CheckValid(const char* xml) {
  return Guard({xml},
               [&](Library& library) { return library.renderer.transforms.CheckValid(xml); });
}
