/*
 * Builds the four windows, publishes them through the global pointers and ties the viewer to the
 * main window with callbacks. The unique_ptr members own the windows; the globals only borrow them
 * and are null before the constructor and after the destructor.
 */
#include "forms/Forms.h"

#include "forms/Unit1.h"
#include "forms/Unit2.h"
#include "forms/Unit3.h"
#include "forms/Unit4.h"
#include "platform/Text.h"

#include <QLineEdit>

TForm1 *Form1 = nullptr;
TForm2 *Form2 = nullptr;
TForm3 *Form3 = nullptr;
TForm4 *Form4 = nullptr;

TFormSet::TFormSet()
{
    m_form1 = std::make_unique<TForm1>();
    Form1 = m_form1.get();
    // The dialogs open over the main window (they are released before it).
    m_form2 = std::make_unique<TForm2>(Form1);
    Form2 = m_form2.get();
    m_form3 = std::make_unique<TForm3>(Form1);
    Form3 = m_form3.get();
    m_form4 = std::make_unique<TForm4>(Form1);
    Form4 = m_form4.get();

    TForm1 *main = Form1;
    // These lambdas hold a bare pointer to the main window, so they must not run once it is gone;
    // releasing Form2 before Form1 keeps to that.
    Form2->GetSelectedPath = [main] { return main->SelectedPath; };
    Form2->GetShownPath = [main](const std::string &path) { return main->ShownPath(path); };
    Form2->GetFindText = [main] { return Platform::FromQString(main->Edit3->text()); };
    Form2->GetMatchOptions = [main] { return main->CurrentMatchOptions(); };
    Form2->GetDocumentText = [main](const std::string &path, std::string &text,
                                    const std::function<bool()> &keepGoing) {
        return main->DocumentTextFor(path, text, keepGoing);
    };
    Form2->GetMemberContent = [main](const std::string &path, std::string &content,
                                     const std::function<bool()> &keepGoing) {
        return main->MemberContentFor(path, content, keepGoing);
    };
}

TFormSet::~TFormSet()
{
    // Each global is cleared after its reset, so a window's destructor still finds its own pointer
    // set.
    m_form4.reset();
    Form4 = nullptr;
    m_form3.reset();
    Form3 = nullptr;
    m_form2.reset();
    Form2 = nullptr;
    m_form1.reset();
    Form1 = nullptr;
}
