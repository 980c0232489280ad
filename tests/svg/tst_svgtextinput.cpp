/*
 * Presses keys on a small document by calling its ArrowLeft, ArrowRight, ArrowUp, ArrowDown,
 * TextBackspace and TextInput, then checks text, caret index and history length. EditText sets up
 * each case: it loads the drawing, selects the text and places the caret. From there a key either
 * goes to the caret or, for arrows the caret doesn't take, nudges the selection. Records tells the
 * two apart, since a caret move adds nothing to the history while a nudge or a text edit adds one
 * step.
 */
#include "actionhistory.h"
#include "selectionmarks.h"
#include "svgdocument.h"
#include "svgtestsuites.h"
#include "svgundocheck.h"

#include <QTemporaryDir>
#include <QTextCodec>

// The keys the canvas hands to the document: caret moves, nudges, Backspace
// and typed text.
class tst_SvgTextInput : public QObject
{
    Q_OBJECT

private slots:
    void caretMoves_data();
    void caretMoves();
    void arrowsNudgeWithoutCaret_data();
    void arrowsNudgeWithoutCaret();
    void tenNudgesAreTenSteps();
    void backspace_data();
    void backspace();
    void typingNeedsACaret();
    void typingAfterUndoStaysInTheText();
    void controlCharactersAreKeysToo();
    void charactersBeyondTheBasicPlane();
};

namespace {

// A text "abc" and a rect, with the text selected and the caret at index
// (-1: none).
CSVGElement *EditText(CSVGDocument &doc, int caret, const wchar_t *content = L"abc")
{
    doc.LoadFromBuff(std::wstring(L"<svg><text id=\"t\" x=\"0\" y=\"20\">") + content +
                     L"</text><rect id=\"r\" x=\"50\" y=\"50\" width=\"10\" height=\"10\"/></svg>");
    CSVGElement *text = doc.GetElementById(L"t");
    doc.SelectElement(text, Qt::green);
    doc.SetCaretIndex(caret);
    return text;
}

// Loading, selecting and placing the caret leave this at 0, so tests can compare it with the
// number of edits they made themselves.
int Records(CSVGDocument &doc)
{
    return doc.GetHistory().count();
}

} // namespace

void tst_SvgTextInput::caretMoves_data()
{
    QTest::addColumn<int>("caret");
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("handled");
    QTest::addColumn<int>("after");
    QTest::newRow("left inside") << 2 << "left" << true << 1;
    QTest::newRow("left at the start") << 0 << "left" << true << 0;
    QTest::newRow("right inside") << 1 << "right" << true << 2;
    QTest::newRow("right at the end") << 3 << "right" << true << 3;
    QTest::newRow("right beyond the end") << 9 << "right" << true << 3;
    // The caret is first brought back to the end and then moved: 9 becomes 3 for "abc", and the
    // step left gives 2, not 8.
    QTest::newRow("left beyond the end") << 9 << "left" << true << 2;
    QTest::newRow("up is never the caret's") << 1 << "up" << false << 1;
    QTest::newRow("down is never the caret's") << 1 << "down" << false << 1;
}

void tst_SvgTextInput::caretMoves()
{
    QFETCH(int, caret);
    QFETCH(QString, key);
    CSVGDocument doc;
    CSVGElement *text = EditText(doc, caret);
    const std::map<QString, bool (CSVGDocument::*)()> keys = {{"left", &CSVGDocument::ArrowLeft},
                                                               {"right", &CSVGDocument::ArrowRight},
                                                               {"up", &CSVGDocument::ArrowUp},
                                                               {"down", &CSVGDocument::ArrowDown}};
    // Hidden beforehand, so that a visible caret afterwards can only come from the key.
    doc.SetCaretVisible(false);
    QTEST((doc.*keys.at(key))(), "handled");
    QTEST(doc.GetCaretIndex(), "after");
    QCOMPARE(Q(text->GetText()), QStringLiteral("abc"));
    if (key == QLatin1String("left") || key == QLatin1String("right")) {
        // Only a caret at the start stays as it is on the left arrow.
        QCOMPARE(doc.IsCaretVisible(), caret != 0);
        QCOMPARE(doc.GetMarks().textCaret() != nullptr, caret != 0);
        QCOMPARE(Records(doc), 0);
    } else {
        // With a caret set, up and down still nudge the selected text, which is the one step
        // recorded.
        QCOMPARE(Records(doc), 1);
    }
}

void tst_SvgTextInput::arrowsNudgeWithoutCaret_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<float>("dx");
    QTest::addColumn<float>("dy");
    // The y axis of SVG points down, so up is the negative direction.
    QTest::newRow("left") << "left" << -1.0f << 0.0f;
    QTest::newRow("right") << "right" << 1.0f << 0.0f;
    QTest::newRow("up") << "up" << 0.0f << -1.0f;
    QTest::newRow("down") << "down" << 0.0f << 1.0f;
}

void tst_SvgTextInput::arrowsNudgeWithoutCaret()
{
    QFETCH(QString, key);
    QFETCH(float, dx);
    QFETCH(float, dy);
    CSVGDocument doc;
    EditText(doc, -1);
    // EditText has selected the text; without this the rect would join it and the box would span
    // both.
    doc.ClearSelection();
    doc.SelectElement(doc.GetElementById(L"r"), Qt::green);
    const std::map<QString, bool (CSVGDocument::*)()> keys = {{"left", &CSVGDocument::ArrowLeft},
                                                               {"right", &CSVGDocument::ArrowRight},
                                                               {"up", &CSVGDocument::ArrowUp},
                                                               {"down", &CSVGDocument::ArrowDown}};
    const CSVGRect before = doc.GetSelectionBBox();
    // The result tells whether the caret took the key, not whether anything changed: it is false
    // here although the rect moves.
    QVERIFY(!(doc.*keys.at(key))());
    const CSVGRect after = doc.GetSelectionBBox();
    QCOMPARE(after.x - before.x, dx);
    QCOMPARE(after.y - before.y, dy);
    QCOMPARE(Records(doc), 1);

    // Nothing selected: nothing to move and nothing recorded.
    doc.ClearSelection();
    QVERIFY(!(doc.*keys.at(key))());
    QCOMPARE(Records(doc), 1);
}

void tst_SvgTextInput::tenNudgesAreTenSteps()
{
    CSVGDocument doc;
    EditText(doc, -1);
    const QString before = Written(doc);
    // Neighbouring nudges must not be merged into one step, or ten undos would not match ten key
    // presses. The text is what moves here, as it is still selected and has no caret.
    for (int i = 0; i < 10; ++i)
        doc.ArrowRight();
    QCOMPARE(Records(doc), 10);
    for (int i = 0; i < 10; ++i)
        doc.Undo();
    // Comparing the written drawing, not just the position, also catches an attribute that a nudge
    // added and undo left behind.
    QCOMPARE(Written(doc), before);
}

void tst_SvgTextInput::backspace_data()
{
    QTest::addColumn<int>("caret");
    QTest::addColumn<bool>("changed");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("after");
    QTest::newRow("inside") << 2 << true << "ac" << 1;
    QTest::newRow("at the end") << 3 << true << "ab" << 2;
    // An undo can shorten the text under a caret that stays where it was. Index 7 counts as the
    // end, 3, so the "c" goes and the caret lands on 2.
    QTest::newRow("beyond the end, after an undo") << 7 << true << "ab" << 2;
    // Nothing stands before the caret, so the key reports no change and records no step.
    QTest::newRow("at the start") << 0 << false << "abc" << 0;
    QTest::newRow("no caret") << -1 << false << "abc" << -1;
}

void tst_SvgTextInput::backspace()
{
    QFETCH(int, caret);
    QFETCH(bool, changed);
    CSVGDocument doc;
    CSVGElement *text = EditText(doc, caret);
    // Taken before the key is pressed, because the undo check below needs the state to return to.
    const QString before = Written(doc);
    QCOMPARE(doc.TextBackspace(), changed);
    QTEST(Q(text->GetText()), "text");
    QTEST(doc.GetCaretIndex(), "after");
    QCOMPARE(Records(doc), changed ? 1 : 0);
    if (changed) {
        QVERIFY(doc.GetMarks().textCaret());
        CheckUndoRedo(doc, before);
    }
}

void tst_SvgTextInput::typingNeedsACaret()
{
    CSVGDocument doc;
    CSVGElement *text = EditText(doc, -1);
    doc.TextInput(L"x");
    QCOMPARE(Q(text->GetText()), QStringLiteral("abc"));
    QCOMPARE(Records(doc), 0);

    // Two elements selected: there is no one text to type into.
    doc.SelectElement(doc.GetElementById(L"r"), Qt::green);
    // Index 1 is valid in "abc", so the second selected element is what keeps the "x" out.
    doc.SetCaretIndex(1);
    doc.TextInput(L"x");
    QCOMPARE(Q(text->GetText()), QStringLiteral("abc"));
    QCOMPARE(Records(doc), 0);
}

void tst_SvgTextInput::typingAfterUndoStaysInTheText()
{
    CSVGDocument doc;
    CSVGElement *text = EditText(doc, 0, L"");
    for (const wchar_t *key : {L"a", L"b", L"c"})
        doc.TextInput(key);
    QCOMPARE(Q(text->GetText()), QStringLiteral("abc"));
    QCOMPARE(doc.GetCaretIndex(), 3);
    // Each typed character is a step of its own, so one undo takes back just the "c".
    QCOMPARE(Records(doc), 3);
    doc.Undo();
    QCOMPARE(Q(text->GetText()), QStringLiteral("ab"));
    // The caret stood at 3 before the undo, but "ab" has only two characters. The "x" must go in
    // at 2, which puts the caret at 3 again.
    doc.TextInput(L"x");
    QCOMPARE(Q(text->GetText()), QStringLiteral("abx"));
    QCOMPARE(doc.GetCaretIndex(), 3);
    QVERIFY(doc.GetMarks().textCaret());
}

void tst_SvgTextInput::controlCharactersAreKeysToo()
{
    CSVGDocument doc;
    CSVGElement *text = EditText(doc, 1, L"ab");
    doc.TextInput(L"\t");
    // The text keeps a tab as a blank; the caret stands after it.
    QCOMPARE(Q(text->GetText()), QStringLiteral("a b"));
    QCOMPARE(doc.GetCaretIndex(), 2);
    doc.TextInput(L"\r");
    // A carriage return is not kept: the caret stays before the "b".
    QCOMPARE(Q(text->GetText()), QStringLiteral("a b"));
    QCOMPARE(doc.GetCaretIndex(), 2);
    // The carriage return counts as a step although it left the text as it was.
    QCOMPARE(Records(doc), 2);
    // Typing once more shows that the index agrees with the stored text: at 2 the "x" lands
    // between the blank and the "b".
    doc.TextInput(L"x");
    QCOMPARE(Q(text->GetText()), QStringLiteral("a xb"));
}

void tst_SvgTextInput::charactersBeyondTheBasicPlane()
{
    const std::wstring smile = QStringLiteral("\U0001F600").toStdWString();
    // Holds where wchar_t has 32 bits. With 16 bits the character would take two units, and the
    // caret indexes below, which count it as one, would not fit.
    QCOMPARE(int(smile.size()), 1);
    CSVGDocument doc;
    CSVGElement *text = EditText(doc, 1, L"ab");
    doc.TextInput(smile);
    QCOMPARE(doc.GetCaretIndex(), 2);
    doc.ArrowLeft();
    QCOMPARE(doc.GetCaretIndex(), 1);
    doc.ArrowRight();
    QCOMPARE(doc.GetCaretIndex(), 2);
    // Compared as wide strings, the same units the caret counts in; a QString would hold the smile
    // as two.
    QCOMPARE(text->GetText(), L"a" + smile + L"b");
    QVERIFY(doc.TextBackspace());
    QCOMPARE(Q(text->GetText()), QStringLiteral("ab"));
    QCOMPARE(doc.GetCaretIndex(), 1);

    // Takes back the Backspace, so the smile is in the text again when it is saved.
    doc.Undo();
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("smile.svg"));
    QVERIFY(doc.SaveToFile(path));
    // Declared after the folder, so it is closed before the folder and its contents are deleted.
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The state counts malformed sequences, which decoding alone would quietly replace. A
    // character written as two separately encoded surrogate halves would show up here.
    QTextCodec::ConverterState state;
    const QString read = QTextCodec::codecForName("UTF-8")->toUnicode(bytes.constData(), bytes.size(), &state);
    QCOMPARE(state.invalidChars, 0);
    QVERIFY(read.contains(QStringLiteral("a\U0001F600b")));
}

SVG_TEST_SUITE(tst_SvgTextInput)
#include "tst_svgtextinput.moc"
