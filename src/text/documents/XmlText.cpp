/*
 * Pulls the readable text out of one XML part by streaming it through libxml2's reader, so no
 * whole tree is built. A table for each flavour gives element names a Role, and ReadXmlText acts
 * on the roles as elements open and close, copying character data into the sink only inside a
 * container and outside skipped elements. Two depths hold all the nesting state. Whitespace
 * collapsing and line ends look at the sink's last character, so they work across node borders.
 * Input comes from the caller's source, whose negative return means stop.
 */
#include "text/documents/XmlText.h"

#include <libxml/xmlreader.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string_view>

namespace {

// What an element means for the text, by its local name within a flavour.
enum class Role {
    None,
    Container,  // character data inside it is text
    LineEnd,    // its end ends a line
    ContainerLineEnd,
    Tab,
    Break,
    Spaces,     // OpenDocument's <text:s text:c="n"/>
    Skip,       // nothing inside it is text
};

// Names are local names without a prefix, compared with case.
struct RoleName {
    std::string_view name;
    Role role;
};

// OpenDocument: text lives in paragraphs and headings; whitespace there
// collapses, runs of spaces are written as <text:s>.
constexpr RoleName kOpenDocument[] = {
    {"p", Role::ContainerLineEnd}, {"h", Role::ContainerLineEnd},
    {"tab", Role::Tab},            {"line-break", Role::Break},
    {"s", Role::Spaces},           {"tracked-changes", Role::Skip},
};
// WordprocessingML: only <w:t> holds text; tab stops and run properties are
// not text, and a text box's fallback copy would repeat its words.
constexpr RoleName kWordProcessing[] = {
    {"t", Role::Container},    {"p", Role::LineEnd},     {"tab", Role::Tab},
    {"br", Role::Break},       {"cr", Role::Break},      {"pPr", Role::Skip},
    {"rPr", Role::Skip},       {"instrText", Role::Skip}, {"delText", Role::Skip},
    {"Fallback", Role::Skip},
};
// Each shared string item becomes a line, however many formatted runs its text is split into.
// Phonetic runs hold a <t> of their own, so without the skip their reading aid would be mixed into
// the text.
constexpr RoleName kSharedStrings[] = {
    {"t", Role::Container}, {"si", Role::LineEnd}, {"rPh", Role::Skip},
};
constexpr RoleName kPresentation[] = {
    {"t", Role::Container}, {"p", Role::LineEnd}, {"br", Role::Break},
    {"pPr", Role::Skip},    {"rPr", Role::Skip},  {"Fallback", Role::Skip},
};
// The whole body is one container, so text in the head, such as the title, stays out. Table cells
// end a line each, which keeps neighbouring cells from running together.
constexpr RoleName kXhtml[] = {
    {"body", Role::Container}, {"p", Role::LineEnd},      {"div", Role::LineEnd},
    {"h1", Role::LineEnd},     {"h2", Role::LineEnd},     {"h3", Role::LineEnd},
    {"h4", Role::LineEnd},     {"h5", Role::LineEnd},     {"h6", Role::LineEnd},
    {"li", Role::LineEnd},     {"tr", Role::LineEnd},     {"td", Role::LineEnd},
    {"th", Role::LineEnd},     {"dt", Role::LineEnd},     {"dd", Role::LineEnd},
    {"pre", Role::LineEnd},    {"blockquote", Role::LineEnd}, {"section", Role::LineEnd},
    {"br", Role::Break},       {"script", Role::Skip},    {"style", Role::Skip},
};

template <std::size_t N>
Role Find(const RoleName (&table)[N], std::string_view name)
{
    for (const RoleName &r : table) {
        if (r.name == name) {
            return r.role;
        }
    }
    // An element not listed has no effect itself, but its children are still visited: a span
    // inside a paragraph adds its text as usual.
    return Role::None;
}

Role RoleOf(XmlFlavour flavour, std::string_view name)
{
    switch (flavour) {
    case XmlFlavour::OpenDocument:
        return Find(kOpenDocument, name);
    case XmlFlavour::WordProcessing:
        return Find(kWordProcessing, name);
    case XmlFlavour::SharedStrings:
        return Find(kSharedStrings, name);
    case XmlFlavour::Presentation:
        return Find(kPresentation, name);
    case XmlFlavour::Xhtml:
        return Find(kXhtml, name);
    }
    return Role::None;
}

// In the other flavours whitespace inside a text element is content and is copied as it stands.
bool Collapses(XmlFlavour flavour)
{
    return flavour == XmlFlavour::OpenDocument || flavour == XmlFlavour::Xhtml;
}

bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Writes a run of whitespace as one space, and none at the start of a line or after a tab. As it
// asks the sink for the last character, a run split over two nodes still gives one: "a " followed
// by " b" becomes "a b". An empty sink reports '\n', so leading whitespace is dropped too.
void AppendCollapsed(TextSink &sink, std::string_view text)
{
    for (const char c : text) {
        if (IsSpace(c)) {
            const char last = sink.Last();
            if (last != ' ' && last != '\n' && last != '\t') {
                sink.Append(' ');
            }
        } else {
            sink.Append(c);
        }
    }
}

void EndLine(TextSink &sink)
{
    // A space left by collapsing is no part of the line.
    std::string &text = sink.Text();
    if (!text.empty() && text.back() == ' ') {
        text.pop_back();
    }
    sink.Append('\n');
}

// Bridges libxml2's C callback to the source; `context` is the XmlSource passed to xmlReaderForIO.
int ReadCallback(void *context, char *buffer, int length)
{
    return (*static_cast<const XmlSource *>(context))(buffer, length);
}

// The source belongs to the caller, so there is nothing to close.
int CloseCallback(void *)
{
    return 0;
}

void Quiet(void *, const char *, ...) {}
void QuietStructured(void *, xmlErrorPtr) {}

struct ReaderFree {
    void operator()(xmlTextReaderPtr r) const { xmlFreeTextReader(r); }
};

} // namespace

XmlTextResult ReadXmlText(XmlFlavour flavour, const XmlSource &source, TextSink &sink)
{
    // Parser messages would go to the helper's stderr for every bad document.
    xmlSetGenericErrorFunc(nullptr, Quiet);
    xmlSetStructuredErrorFunc(nullptr, QuietStructured);

    // A negative read reaches the parser as a plain input error, which would look like a malformed
    // document; this flag keeps the two apart. The reader holds a pointer to `counted`, so both
    // must be declared before it.
    bool stopped = false;
    const XmlSource counted = [&](char *buffer, int length) {
        const int n = source(buffer, length);
        if (n < 0) {
            stopped = true;
        }
        return n;
    };
    // No network, no external DTD, no entity substitution: a document cannot
    // make the reader fetch or multiply anything.
    std::unique_ptr<xmlTextReader, ReaderFree> reader(xmlReaderForIO(
        ReadCallback, CloseCallback, const_cast<XmlSource *>(&counted), nullptr, nullptr,
        XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_COMPACT));
    // Creating the reader may already read from the source, so a stop can show up here.
    if (!reader) {
        return stopped ? XmlTextResult::Stopped : XmlTextResult::Malformed;
    }
    xmlTextReaderSetStructuredErrorHandler(reader.get(), QuietStructured, nullptr);

    const bool collapse = Collapses(flavour);
    int containerDepth = -1;  // depth of the outermost open container
    int skipDepth = -1;       // depth of the outermost open skipped element
    int ret;
    while ((ret = xmlTextReaderRead(reader.get())) == 1) {
        // A full sink ignores further appends, so parsing on would be wasted work.
        if (sink.Full()) {
            return XmlTextResult::Stopped;
        }
        const int type = xmlTextReaderNodeType(reader.get());
        const int depth = xmlTextReaderDepth(reader.get());
        if (type == XML_READER_TYPE_ELEMENT || type == XML_READER_TYPE_END_ELEMENT) {
            const xmlChar *local = xmlTextReaderConstLocalName(reader.get());
            const std::string_view name = local ? reinterpret_cast<const char *>(local) : "";
            const Role role = RoleOf(flavour, name);
            const bool empty = type == XML_READER_TYPE_ELEMENT && xmlTextReaderIsEmptyElement(reader.get());
            if (type == XML_READER_TYPE_END_ELEMENT) {
                // An end tag has the same depth as its start tag, so equal depth means the skipped
                // element itself is closing. Its descendants lie deeper and fall to the next test.
                if (skipDepth == depth) {
                    skipDepth = -1;
                    continue;
                }
                if (skipDepth >= 0) {
                    continue;
                }
                // Only the outermost container clears the depth. With a paragraph at depth 3 and
                // another in a frame at depth 6, the inner end leaves 3 in place, and the rest of
                // the outer paragraph still counts as text.
                if (containerDepth == depth) {
                    containerDepth = -1;
                }
                if (role == Role::LineEnd || role == Role::ContainerLineEnd) {
                    EndLine(sink);
                }
                continue;
            }
            if (skipDepth >= 0) {
                continue;
            }
            switch (role) {
            case Role::Skip:
                // The reader sends no end event for an empty element like <w:rPr/>; setting the
                // depth for one would leave the skip open and lose text that follows.
                if (!empty) {
                    skipDepth = depth;
                }
                break;
            case Role::Container:
            case Role::ContainerLineEnd:
                if (!empty && containerDepth < 0) {
                    containerDepth = depth;
                }
                // With no end event to come, an empty paragraph writes its line end now.
                if (empty && role == Role::ContainerLineEnd) {
                    EndLine(sink);
                }
                break;
            case Role::LineEnd:
                if (empty) {
                    EndLine(sink);
                }
                break;
            // Tabs and breaks do not ask for an open container: in WordprocessingML they stand
            // beside <w:t> in a run, not inside it. Tab stops in paragraph properties never get
            // here, as <w:pPr> is skipped.
            case Role::Tab:
                sink.Append('\t');
                break;
            case Role::Break:
                EndLine(sink);
                break;
            case Role::Spaces: {
                int count = 1;
                // Without the attribute the count stays 1. Text that is no number reads as 0 and
                // is raised to 1, while 5000 is cut to 1000.
                if (xmlChar *c = xmlTextReaderGetAttributeNs(
                        reader.get(), BAD_CAST "c", BAD_CAST "urn:oasis:names:tc:opendocument:xmlns:text:1.0")) {
                    count = std::atoi(reinterpret_cast<const char *>(c));
                    xmlFree(c);
                }
                // A number the document made up costs no more than a line.
                count = std::clamp(count, 1, 1000);
                // Appended directly, not through AppendCollapsed, which would reduce the run to
                // one space.
                for (int i = 0; i < count; ++i) {
                    sink.Append(' ');
                }
                break;
            }
            case Role::None:
                break;
            }
            continue;
        }
        if (skipDepth >= 0 || containerDepth < 0) {
            continue;
        }
        // Whitespace nodes count as well: a <w:t> holding a single space may be all that separates
        // two words. Comments and processing instructions match none of these types and are left
        // out.
        if (type == XML_READER_TYPE_TEXT || type == XML_READER_TYPE_CDATA
            || type == XML_READER_TYPE_WHITESPACE || type == XML_READER_TYPE_SIGNIFICANT_WHITESPACE) {
            const xmlChar *value = xmlTextReaderConstValue(reader.get());
            if (!value) {
                continue;
            }
            const std::string_view text(reinterpret_cast<const char *>(value));
            if (collapse) {
                AppendCollapsed(sink, text);
            } else {
                sink.Append(text.data(), text.size());
            }
        }
    }
    // Tested before `ret`, since a stopped source also makes the parser fail and would be reported
    // as Malformed. Text written so far stays in the sink whatever the result.
    if (stopped || sink.Full()) {
        return XmlTextResult::Stopped;
    }
    return ret == 0 ? XmlTextResult::Done : XmlTextResult::Malformed;
}
