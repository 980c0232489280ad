#include "svgdocument.h"

#include "actionhistory.h"
#include "selectionmarks.h"
#include "svgshape.h"

#include <algorithm>

// The canvas's keys. A caret is placed in a text by the text tool or a press
// on the selected text; while it is, the arrows walk it through the text and
// Backspace and typing edit there. Without a caret the arrows nudge the
// selection. Each edit is its own undo step: consecutive keys are not merged.

bool CSVGDocument::ArrowLeft()
{
    if (m_caretIndex < 0) {
        MoveSelectionBy(-1, 0);
        return false;
    }
    CSVGElement *text = CaretText();
    if (m_caretIndex == 0)
        return true;
    --m_caretIndex;
    ShowCaret(text);
    return true;
}

bool CSVGDocument::ArrowRight()
{
    if (m_caretIndex < 0) {
        MoveSelectionBy(1, 0);
        return false;
    }
    CSVGElement *text = CaretText();
    if (text && size_t(m_caretIndex) < text->GetText().size())
        ++m_caretIndex;
    ShowCaret(text);
    return true;
}

bool CSVGDocument::ArrowUp()
{
    MoveSelectionBy(0, -1);
    return false;
}

bool CSVGDocument::ArrowDown()
{
    MoveSelectionBy(0, 1);
    return false;
}

bool CSVGDocument::TextBackspace()
{
    CSVGElement *text = CaretText();
    if (!text || m_caretIndex == 0)
        return false;
    std::wstring content = text->GetText();
    --m_caretIndex;
    content.erase(size_t(m_caretIndex), 1);
    EditCaretText(text, content);
    ShowCaret(text);
    return true;
}

void CSVGDocument::TextInput(const std::wstring &typed)
{
    CSVGElement *text = CaretText();
    if (!text || typed.empty())
        return;
    std::wstring content = text->GetText();
    const size_t before = content.size();
    content.insert(size_t(m_caretIndex), typed);
    const int at = m_caretIndex;
    EditCaretText(text, content);
    // The text keeps no carriage return and turns tabs and line feeds into
    // blanks: the caret moves past what was actually inserted.
    m_caretIndex = at + int(std::max(before, text->GetText().size()) - before);
    ShowCaret(text);
}

CSVGElement *CSVGDocument::CaretText()
{
    CSVGElement *text = m_caretIndex >= 0 ? SingleSelectedText() : nullptr;
    // An undo of typing shortens the text under a caret that stays where it was.
    if (text)
        m_caretIndex = std::min(m_caretIndex, int(text->GetText().size()));
    return text;
}

void CSVGDocument::ShowCaret(CSVGElement *text)
{
    if (!text)
        return;
    m_marks->updateWithCaret(static_cast<CSVGElementShape *>(text), m_caretIndex);
    m_overlayDirty = true;
    m_caretVisible = true;
}

void CSVGDocument::EditCaretText(CSVGElement *text, const std::wstring &content)
{
    auto *record = new CActionValue(this, text);
    m_history->push(record);
    text->SetText(content, true);
    record->Update();
    auto *shape = static_cast<CSVGElementShape *>(text);
    shape->BuildPath();
    shape->UpdateCTM(nullptr);
    m_marks->rebuildAll();
    m_contentDirty = true;
}
