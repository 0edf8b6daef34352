// The RTF reader over any bytes, through both of its entry points: it must
// finish (libFuzzer's timeout catches a run that does not) and never fault,
// whatever the braces, control words, numbers and escapes; its runs must
// describe its text. Inputs that do not start with "{\rtf" get it put in
// front, so the fuzzer's effort goes into the reader and not its check.
#include "FuzzCheck.h"

#include "text/Cp1252.h"
#include "text/RtfReader.h"

#include <QGuiApplication>
#include <QTextDocument>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    // Fonts and text layout need a GUI application; no display is used.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static std::unique_ptr<QGuiApplication> app(new QGuiApplication(*argc, *argv));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > 256 * 1024) {
        return 0;
    }
    std::string bytes(reinterpret_cast<const char *>(data), size);
    if (!Text::IsRichText(bytes)) {
        bytes.insert(0, "{\\rtf1 ");
    }
    FUZZ_CHECK(Text::IsRichText(bytes));

    Text::RichText rich;
    int asked = 0;
    FUZZ_CHECK(Text::ReadRtf(bytes, rich, [&] { ++asked; return true; }));
    int previous = -1;
    for (const Text::RichText::Run &run : rich.Runs) {
        FUZZ_CHECK(run.Start >= 0 && run.Start <= rich.Text.size());
        FUZZ_CHECK(run.Start >= previous);
        FUZZ_CHECK(run.Format >= 0 && size_t(run.Format) < rich.Formats.size());
        previous = run.Start;
    }

    QTextDocument document;
    document.setUndoRedoEnabled(false);
    Text::ReadRtf(bytes, document);
    (void)document.toPlainText();
    (void)Text::DecodeCp1252(std::string_view(bytes).substr(0, 64));
    return 0;
}
