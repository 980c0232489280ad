/*
 * Tests how a CSVGDocument reads text, bytes and files, how it writes them, and what it refuses in
 * either direction. Helpers in the unnamed namespace load, save, render and compress drawings or
 * build inputs of an exact size, and the test slots feed them, often from a table of rows. The
 * main yardstick is a double round trip: save, load the save, save again, then compare the two
 * texts and the drawing as Qt's own reader or renderer sees it. Other tests hold ReadsBack(), the
 * check behind a save, against LoadFromBytes(), because a file the program writes must be one it
 * opens. No slot shares a document with another.
 */
#include "actionhistory.h"
#include "selectionmarks.h"
#include "svgcss.h"
#include "svgdocument.h"
#include "svgfiletext.h"
#include "svglimits.h"
#include "svgroot.h"
#include "svgtestsuites.h"
#include "hostilefixtures.h"
#include "smalldisk.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTextCodec>
#include <QXmlStreamReader>

#include <zlib.h>

// The table of savedTextEncoding() has a column of this type. QtTest keeps row values by their
// meta type, so the type must be declared here, at global scope, before addColumn and QFETCH use
// it.
Q_DECLARE_METATYPE(std::wstring)

// Reading, writing and the life cycle of a document.
class tst_SvgDocument : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls these private slots by itself, in the order they stand. A slot whose name ends
    // in _data is not a test: it fills the table for the slot of the same name, which then runs
    // once for each row. A new test needs only its declaration here and its body below.
    void topLevelNodes();
    void rootIsMadeWhenMissing();
    void secondRootIsNotWritten();
    void documentSize_data();
    void documentSize();
    void endTagsCloseTheCurrentElement();
    void attributeQuoting();
    void textRunsAndPreservation();
    void rawNodesAndCharacters();
    void referencesAreDecodedAndEscaped();
    void internalEntities();
    void hostileFilesAreRefused_data();
    void hostileFilesAreRefused();
    void writerLayout();
    void paintServersOnlyWhenReferenced();
    void foreignPrefixDeclaredOnce();
    void styleSheetWritten();
    void copySelection();
    void roundTripIsStable();
    void corpusKeepsItsDrawing_data();
    void corpusKeepsItsDrawing();
    void filesFromOtherProgramsComeBack_data();
    void filesFromOtherProgramsComeBack();
    void inheritedTextSizeAndViewBoxSize();
    void fixtureFolderRendersTheSame_data();
    void fixtureFolderRendersTheSame();
    void newDocument();
    void loadingFiles();
    void fileEncodings_data();
    void fileEncodings();
    void savingFiles();
    void savingOnAFullDiskSaysWhy();
    void savedTextEncoding_data();
    void savedTextEncoding();
    void unreadableSaveIsRefused_data();
    void unreadableSaveIsRefused();
    void saveCheckRefusesWhatOpeningRefuses_data();
    void saveCheckRefusesWhatOpeningRefuses();
    void editsPastTheLimitsOfOpeningAreNeverSaved_data();
    void editsPastTheLimitsOfOpeningAreNeverSaved();
    void saveCheckOfBytesAgreesWithDecodedText();
    void clearLeavesNothingBehind();
    void styleSheetListedOnce();
};

namespace {

// The text comes without the XML declaration, so a caller that needs a whole file puts
// XmlDeclaration in front of it, as CheckRoundTrip() does.
QString Saved(CSVGDocument &doc)
{
    return Q(doc.SaveToBuff());
}

// Replaces what the document holds and returns the same document. A refusal gives only a warning
// and the test goes on with the drawing from before, so the checks that follow must be able to
// tell the two apart. Tests of a refusal call LoadFromBuff() themselves.
CSVGDocument *Loaded(CSVGDocument &doc, const QString &text)
{
    if (!doc.LoadFromBuff(W(text)))
        qWarning() << "refused:" << doc.GetLastError();
    return &doc;
}

// Qt's own renderer draws both the original and the saved text, so a mistake in the program's
// drawing code cannot spoil both pictures alike. Every picture is 240 by 240 on white. A text the
// renderer cannot read leaves the picture white, which is why callers first check that the
// original differs from an empty drawing.
QImage Render(const QByteArray &svg)
{
    QSvgRenderer renderer(svg);
    QImage image(240, 240, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    renderer.render(&painter, QRectF(0, 0, 240, 240));
    return image;
}

// Both pictures must have the same size, since b is read at the positions of a. Those of Render()
// do, with 57,600 pixels each.
int DifferentPixels(const QImage &a, const QImage &b)
{
    int different = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            // The three colour differences are added up and a sum of 24 still passes, which leaves
            // room for rounding at soft edges. White against (247, 247, 247) gives 8 + 8 + 8 = 24
            // and counts as equal; (246, 247, 247) gives 25 and counts as different. Alpha is not
            // compared.
            if (std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q)) > 24)
                ++different;
        }
    }
    return different;
}

QByteArray Gzipped(const QByteArray &bytes)
{
    // The zeroed structure leaves the allocator fields null, which tells zlib to use its own.
    z_stream stream{};
    // Adding 16 to the window bits makes zlib write a gzip header and trailer instead of its own
    // wrapper, which is the form an svgz file has.
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    // deflateBound() is asked after the stream is set up, so that it allows for the gzip wrapper.
    // With that much room a single deflate() call with Z_FINISH takes in all the input, and no
    // loop is needed. Empty input works too: the result is a header and trailer around no data, as
    // the row "empty svgz" uses it.
    QByteArray out(int(deflateBound(&stream, uLong(bytes.size()))), '\0');
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(bytes.constData()));
    stream.avail_in = uInt(bytes.size());
    stream.next_out = reinterpret_cast<Bytef *>(out.data());
    stream.avail_out = uInt(out.size());
    deflate(&stream, Z_FINISH);
    out.resize(int(stream.total_out));
    deflateEnd(&stream);
    return out;
}

// The save's check as it read a file's bytes before it took UTF-8 as it is:
// decoded into wide text first, as opening reads a file.
bool DecodedReadsBack(const QByteArray &bytes)
{
    // The wide text picks the other overload of ReadsBack(). Handing it the bytes would compare
    // the check of bytes with itself. Bytes that cannot be decoded count as not readable, and
    // ReadsBack() is then not called.
    std::wstring text;
    QString error;
    CSVGDocument doc;
    return SVGFileText::Decode(bytes, text, error) && doc.ReadsBack(text);
}

// Path data of exactly so many segments.
QByteArray PathSegments(int64_t segments)
{
    // The opening M counts as the first segment, so 3 gives "M0 0 L1 1 L1 1". The least the
    // function can build is one segment.
    return "M0 0" + QByteArray(" L1 1").repeated(int(segments - 1));
}

QByteArray PointList(int64_t points)
{
    // Each pair of numbers is one point, so 2 gives "1 1 1 1 " with a blank at the end.
    return QByteArray("1 1 ").repeated(int(points));
}

// Use elements each showing the one before; the first shows "first" (the
// rect "r", or nothing).
QByteArray UseChain(int uses, const QByteArray &first)
{
    // With 3 uses, u2 shows u1, u1 shows u0, and u0 shows whatever "first" names. The rect and u0
    // are always written, so the chain has at least one use. Naming an id that does not exist ends
    // the chain at u0, one step short of the rect. A test can later add that step by changing the
    // href of u0 alone.
    QByteArray svg = "<svg><rect id=\"r\" width=\"1\" height=\"1\"/><use id=\"u0\" href=\"" + first + "\"/>";
    for (int i = 1; i < uses; ++i)
        svg += "<use id=\"u" + QByteArray::number(i) + "\" href=\"#u" + QByteArray::number(i - 1) + "\"/>";
    return svg + "</svg>";
}

// A group of rects and use elements of it, the last one ("last") showing
// "last" (the group "g", or nothing). The document, the root, the group, its
// rects and the uses, each use showing the group and its rects, make
// (uses + 1) x (rects + 2) + 1 shapes once every use shows the group.
QByteArray GroupUses(int rects, int uses, const QByteArray &last)
{
    // The last use is written apart so that it can carry its own id and target, and "uses" counts
    // it, so it must be at least 1. With 2 rects and 3 uses that all show the group: document and
    // root make 2, the group and its rects 3, and each use with its copy of the group 4, so 2 + 3
    // + 12 = 17, which is (3 + 1) x (2 + 2) + 1.
    const QByteArray use = "<use href=\"#g\"/>";
    return "<svg><g id=\"g\">" + QByteArray("<rect width=\"1\" height=\"1\"/>").repeated(rects) + "</g>"
           + use.repeated(uses - 1) + "<use id=\"last\" href=\"" + last + "\"/></svg>";
}

// A save the document refuses writes nothing: the file keeps what it held,
// the drawing stays modified, and the user learns which file was kept, and
// why ("reason").
void CheckSaveRefused(CSVGDocument &doc, const QString &reason)
{
    // A failing check leaves only this helper and not the test that called it, so callers make it
    // their last step.
    QTemporaryDir folder;
    const QString path = folder.filePath("kept.svg");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write("old") == 3);
    file.close();
    // Set by hand, so that the check further down shows the refused save did not clear the mark.
    doc.SetModified(true);
    // Starts out filled, so that finding it empty proves WriteFileText() cleared it and no caller
    // can go on with a text that was refused.
    QByteArray text = "something";
    QVERIFY(!doc.WriteFileText(path, text));
    QVERIFY(text.isEmpty());
    QVERIFY(!doc.SaveToFile(path));
    // An empty reason is contained in every text, so a caller that passes one checks only that the
    // message names the file.
    QVERIFY2(doc.GetLastError().contains(path) && doc.GetLastError().contains(reason),
             qPrintable(doc.GetLastError()));
    QVERIFY(doc.IsModified());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("old"));
}

// IgnoreHeader keeps the codec from writing a byte order mark. The rows that want one put it in
// front themselves, and the row for UTF-16 without a mark depends on its absence. The codec name
// must be one QTextCodec knows.
QByteArray Encoded(const char *codec, const QString &text)
{
    QTextCodec::ConverterState state(QTextCodec::IgnoreHeader);
    return QTextCodec::codecForName(codec)->fromUnicode(text.constData(), text.size(), &state);
}

// What a drawing is, read by Qt's own XML reader: the elements with their
// attributes, the characters as a renderer sees them, the comments, the
// processing instructions and the document type, in document order. Blanks
// that only lay the file out are no part of it. Namespace declarations go to
// their own list: a save may add one for a prefix the file uses without it.
QStringList Drawing(const QByteArray &svg, QStringList &declarations)
{
    QXmlStreamReader xml(svg);
    // With namespace processing on, a prefix that is used without being declared would end the
    // reading with an error.
    xml.setNamespaceProcessing(false);
    QStringList items;
    QString characters;
    // Two stacks with one entry for each open element, plus a bottom entry for the level outside
    // the root, so that last() is valid there too.
    QVector<bool> inText{false}, preserve{false};
    bool first = true;
    // Turns the characters gathered so far into one item. Tabs and line ends become blanks, and
    // unless the space is preserved, runs of blanks shrink to one and a run right after a start
    // tag loses its blanks at both ends: "  four   five " becomes "four five". Inside a text
    // element a lone blank between two tspans still counts, because a renderer shows it; elsewhere
    // blanks alone are dropped.
    const auto flush = [&]() {
        QString text = characters;
        characters.clear();
        text.replace(QRegularExpression("[\t\n\r]"), " ");
        if (!preserve.last())
            text.replace(QRegularExpression(" {2,}"), " ");
        if (first && !preserve.last())
            text = text.trimmed();
        if (!text.isEmpty() && (inText.last() || !text.trimmed().isEmpty()))
            items << "chars " + text;
    };
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::Characters) {
            // The reader may deliver one stretch of text in several pieces, so they are joined
            // first and judged as a whole when another kind of token arrives.
            characters += xml.text();
            continue;
        }
        // The characters belong to the element that was open before this token. They must be
        // flushed before "first" and the two stacks change, or they would be judged by the rules
        // of the wrong element.
        flush();
        first = token == QXmlStreamReader::StartElement;
        switch (token) {
        case QXmlStreamReader::StartElement: {
            QStringList attributes;
            for (const QXmlStreamAttribute &a : xml.attributes())
                attributes << a.qualifiedName() + "=" + a.value();
            for (const QXmlStreamNamespaceDeclaration &d : xml.namespaceDeclarations()) {
                declarations << (d.prefix().isEmpty() ? "xmlns" : "xmlns:" + d.prefix()) + "="
                                    + d.namespaceUri();
            }
            // The order of attributes means nothing in XML and the writer uses its own, so both
            // sides are sorted before they are compared.
            attributes.sort();
            items << "<" + xml.qualifiedName() + " " + attributes.join(' ');
            const QString space = xml.attributes().value("xml:space").toString();
            // An element without xml:space takes the setting of its parent, and a value other than
            // "preserve" turns preservation off again. In the same way everything inside a text
            // element counts as text, however deep it lies.
            preserve << (space.isEmpty() ? preserve.last() : space == "preserve");
            inText << (inText.last() || xml.name() == QLatin1String("text"));
            break;
        }
        case QXmlStreamReader::EndElement:
            items << "</" + xml.qualifiedName();
            preserve.removeLast();
            inText.removeLast();
            break;
        case QXmlStreamReader::Comment: items << "comment " + xml.text(); break;
        case QXmlStreamReader::DTD: items << "dtd " + xml.text(); break;
        case QXmlStreamReader::ProcessingInstruction:
            items << "pi " + xml.processingInstructionTarget() + " " + xml.processingInstructionData();
            break;
        default: break;
        }
    }
    // A reading error becomes the last item, so a save that breaks off is not taken for a shorter
    // drawing, and the failure message shows the reader's reason.
    if (xml.hasError())
        items << "error " + xml.errorString();
    return items;
}

// Loads the bytes, saves, loads the saved text and saves again: both saves
// must be the same text, and the drawing the original one.
void CheckRoundTrip(const QByteArray &bytes, const QByteArray &plain)
{
    // "bytes" is what the document opens, and "plain" is the same drawing in a form
    // QXmlStreamReader can read, since that class does not unpack gzip. For an uncompressed file
    // the two are the same.
    CSVGDocument doc;
    QVERIFY2(doc.LoadFromBytes(bytes), qPrintable(doc.GetLastError()));
    const QByteArray first = Q(CSVGDocument::XmlDeclaration + std::wstring(L"\n") + doc.SaveToBuff()).toUtf8();
    CSVGDocument again;
    QVERIFY2(again.LoadFromBytes(first), qPrintable(again.GetLastError()));
    const QByteArray second = Q(CSVGDocument::XmlDeclaration + std::wstring(L"\n") + again.SaveToBuff()).toUtf8();
    QCOMPARE(second, first);
    QStringList savedDeclarations, originalDeclarations;
    const QStringList saved = Drawing(first, savedDeclarations);
    const QStringList original = Drawing(plain, originalDeclarations);
    // One direction only: each declaration of the original must still be there, while the save may
    // have more of them.
    for (const QString &declaration : originalDeclarations)
        QVERIFY2(savedDeclarations.contains(declaration), qPrintable(declaration));
    // Runs to the end of the longer list, so an item that was lost and one that was added both
    // fail. value() gives an empty text past the end of a list, which keeps the message valid in
    // that case.
    for (int i = 0; i < std::max(saved.size(), original.size()); ++i) {
        QVERIFY2(i < saved.size() && i < original.size() && saved[i] == original[i],
                 qPrintable(QStringLiteral("item %1: saved \"%2\", original \"%3\"\n%4")
                                .arg(i)
                                .arg(saved.value(i), original.value(i), QString::fromUtf8(first))));
    }
}

} // namespace

void tst_SvgDocument::topLevelNodes()
{
    CSVGDocument doc;
    Loaded(doc, "<?xml version=\"1.0\"?>\n<!-- made by hand --><svg><rect x=\"1\"/></svg>");
    // Declaration, comment and root make three; the line end between the first two makes no node.
    // The XML declaration is kept as a raw text under the tag of a comment.
    QCOMPARE(doc.ChildCount(), 3);
    QCOMPARE(doc.ChildAt(0)->GetTagId(), int(SVGTag::Comment));
    QCOMPARE(Q(doc.ChildAt(0)->GetText()), QStringLiteral("<?xml version=\"1.0\"?>"));
    QCOMPARE(Q(doc.ChildAt(1)->GetText()), QStringLiteral("<!-- made by hand -->"));
    QCOMPARE(doc.ChildAt(2), static_cast<CSVGElement *>(doc.GetRoot()));
    QCOMPARE(doc.GetRoot()->ChildCount(), 1);
    QCOMPARE(Q(doc.GetRoot()->ChildAt(0)->GetAttribute(L"x")), QStringLiteral("1"));
}

void tst_SvgDocument::rootIsMadeWhenMissing()
{
    CSVGDocument doc;
    Loaded(doc, "<?xml version=\"1.0\"?><rect id=\"r\"/><!--c--><circle id=\"c\"/>");
    CSVGElementSVG *root = doc.GetRoot();
    QVERIFY(root);
    // The made root gets the view box of a new document and takes in the rect, the comment and the
    // circle in their order. The comment is the child at 1.
    QCOMPARE(Q(root->GetAttribute(L"viewBox")), QStringLiteral("0 0 600 600"));
    QCOMPARE(root->ChildCount(), 3);
    QCOMPARE(Q(root->ChildAt(0)->GetId()), QStringLiteral("r"));
    QCOMPARE(Q(root->ChildAt(2)->GetId()), QStringLiteral("c"));
    QVERIFY(!Saved(doc).contains("<?xml"));   // the prologue stays outside
}

void tst_SvgDocument::secondRootIsNotWritten()
{
    CSVGDocument doc;
    Loaded(doc, "<svg id=\"one\"/><svg id=\"two\"/>");
    // The root is the first svg element at the top level. A second one there does not stop the
    // loading, but the save leaves it out.
    QCOMPARE(Q(doc.GetRoot()->GetId()), QStringLiteral("one"));
    QVERIFY(!Saved(doc).contains("two"));
}

void tst_SvgDocument::documentSize_data()
{
    QTest::addColumn<QString>("svg");
    QTest::addColumn<QSize>("size");
    QTest::newRow("percent falls back to the view box") << "<svg width=\"100%\" height=\"100%\" viewBox=\"0,0,320,240\"/>" << QSize(320, 240);
    QTest::newRow("plain numbers") << "<svg width=\"80\" height=\"50\"/>" << QSize(80, 50);
    // CSS counts 96 pixels to the inch, which makes 50 mm 188.98. The row expects 188 and not the
    // rounded 189.
    QTest::newRow("units") << "<svg width=\"50mm\" height=\"40px\"/>" << QSize(188, 40);
    QTest::newRow("view box alone") << "<svg viewBox=\"0 0 320 240\"/>" << QSize(320, 240);
    QTest::newRow("width alone") << "<svg width=\"100%\" viewBox=\"0 0 320 240\"/>" << QSize(320, 240);
    // The second blank makes the view box useless as a source of the size, so the default of 600
    // by 600 holds. Commas or single blanks work, as the rows above show.
    QTest::newRow("two blanks give no fallback") << "<svg viewBox=\"0 0  320 240\"/>" << QSize(600, 600);
    // Neither a negative length nor one far beyond what an int holds is taken as a size, so both
    // fall back to 600.
    QTest::newRow("negative") << "<svg width=\"-1e30\" height=\"1e30\"/>" << QSize(600, 600);
}

void tst_SvgDocument::documentSize()
{
    QFETCH(QString, svg);
    QFETCH(QSize, size);
    CSVGDocument doc;
    Loaded(doc, svg);
    QCOMPARE(QSize(doc.GetDocumentWidth(), doc.GetDocumentHeight()), size);
}

void tst_SvgDocument::endTagsCloseTheCurrentElement()
{
    CSVGDocument doc;
    // An end tag closes whatever element is open, whatever name it carries. The g end tag closes
    // the text here, so "cd" becomes a child of the root, and the svg end tags left over at the
    // end do no harm.
    Loaded(doc, "<svg><text>ab</g>cd</svg></svg></svg>");
    CSVGElement *text = doc.GetRoot()->ChildAt(0);
    QCOMPARE(Q(text->GetText()), QStringLiteral("ab"));
    QCOMPARE(doc.GetRoot()->ChildAt(1)->GetTagId(), int(SVGTag::TextNode));
    QCOMPARE(Q(doc.GetRoot()->ChildAt(1)->GetText()), QStringLiteral("cd"));
    // A "<" followed by a blank opens no element. The attributes up to the next ">" go with it,
    // and the rect after it is read as usual.
    Loaded(doc, "<svg>< foo=\"1\" bar=\"2\"><rect/></svg>");
    QCOMPARE(doc.GetRoot()->ChildCount(), 1);
    QCOMPARE(Q(doc.GetRoot()->ChildAt(0)->GetTagName()), QStringLiteral("rect"));
}

void tst_SvgDocument::attributeQuoting()
{
    CSVGDocument doc;
    // Single quotes and blanks around the "=" are accepted. The value without quotes and the name
    // without a value are passed over, and the attributes after them must still be found.
    Loaded(doc, "<svg><rect x='1' y = \"2\" width=3 height=\"4\" visible rx=\"5\"/></svg>");
    CSVGElement *rect = doc.GetRoot()->ChildAt(0);
    QCOMPARE(Q(rect->GetAttribute(L"x")), QStringLiteral("1"));
    QCOMPARE(Q(rect->GetAttribute(L"y")), QStringLiteral("2"));
    QVERIFY(rect->GetAttribute(L"width").empty());   // no quotes: not a value
    QCOMPARE(Q(rect->GetAttribute(L"height")), QStringLiteral("4"));
    QCOMPARE(Q(rect->GetAttribute(L"rx")), QStringLiteral("5"));
    QVERIFY(!Saved(doc).contains("visible"));
}

void tst_SvgDocument::textRunsAndPreservation()
{
    CSVGDocument doc;
    Loaded(doc, "<svg><text>Hello <tspan>big</tspan> world</text></svg>");
    CSVGElement *text = doc.GetRoot()->ChildAt(0);
    QCOMPARE(Q(text->GetText()), QStringLiteral("Hello big world"));
    // The characters before and after the tspan are nodes of their own, which makes three
    // children, and GetText() joins them with the content of the tspan.
    QCOMPARE(text->ChildCount(), 3);
    // Preservation holds for the text that asks for it (and what it holds), not later ones.
    Loaded(doc, "<svg><text xml:space=\"preserve\">  a  </text><text>  b  </text>"
                "<g xml:space=\"preserve\"><text> c <tspan xml:space=\"default\"> d </tspan></text></g></svg>");
    // Without preservation the blanks at the start go, while the two at the end stay in the model.
    // In the third text " c " is kept whole and the tspan, set back to default, gives "d ", so
    // together they read " c d ".
    QCOMPARE(Q(doc.GetRoot()->ChildAt(0)->GetText()), QStringLiteral("  a  "));
    QCOMPARE(Q(doc.GetRoot()->ChildAt(1)->GetText()), QStringLiteral("b  "));
    QCOMPARE(Q(doc.GetRoot()->ChildAt(2)->ChildAt(0)->GetText()), QStringLiteral(" c d "));
}

void tst_SvgDocument::rawNodesAndCharacters()
{
    CSVGDocument doc;
    // The node written as a comment opening with its end at once is complete in itself. If its end
    // were looked for only after the four opening characters, the node would run on to the end of
    // the comment after it.
    Loaded(doc, QString::fromUtf8("<svg><!--x-->\xe4\xb8\xad<![CDATA[.a{fill:red}]]><!--> <!-- y --></svg>"));
    CSVGElement *root = doc.GetRoot();
    QCOMPARE(Q(root->ChildAt(1)->GetText()), QString::fromUtf8("\xe4\xb8\xad"));
    QCOMPARE(root->ChildAt(2)->GetTagId(), int(SVGTag::DataSection));
    QCOMPARE(Q(root->ChildAt(2)->GetText()), QStringLiteral("<![CDATA[.a{fill:red}]]>"));
    QCOMPARE(Q(root->ChildAt(3)->GetText()), QStringLiteral("<!-->"));
}

void tst_SvgDocument::referencesAreDecodedAndEscaped()
{
    CSVGDocument doc;
    // Hexadecimal 4e2d and decimal 20013 are the same character. An unknown name and a reference
    // to character 0, which XML does not allow, are no errors: they stay in the text as they were
    // written.
    Loaded(doc, "<svg><title>a &lt; b &amp; &#x4e2d; &#20013; &bogus; &#0;</title>"
                "<rect id=\"say &quot;hi&quot; &apos;x&apos;\"/></svg>");
    CSVGElement *title = doc.GetRoot()->ChildAt(0);
    QCOMPARE(Q(title->GetText()), QString::fromUtf8("a < b & \xe4\xb8\xad \xe4\xb8\xad &bogus; &#0;"));
    CSVGElement *rect = doc.GetRoot()->ChildAt(1);
    QCOMPARE(Q(rect->GetId()), QStringLiteral("say \"hi\" 'x'"));
    // An XML reader turns a bare tab in a value into a blank, and a bare "<" is not allowed there.
    // The value is set in code so that the second document shows whether both survive a save.
    rect->SetAttribute(L"class", L"a\tb<c>", false);
    const QString first = Saved(doc);
    // Values are written in double quotes, so only these need escaping and the apostrophes are
    // written as they are.
    QVERIFY(first.contains("id=\"say &quot;hi&quot; 'x'\""));
    QVERIFY(first.contains("a &lt; b &amp;"));
    CSVGDocument again;
    Loaded(again, first);
    QCOMPARE(Q(again.GetRoot()->ChildAt(1)->GetAttribute(L"class")), QStringLiteral("a\tb<c>"));
    QCOMPARE(Saved(again), first);
}

void tst_SvgDocument::internalEntities()
{
    CSVGDocument doc;
    Loaded(doc, "<?xml version=\"1.0\"?>\n"
                "<!DOCTYPE svg PUBLIC \"-//W3C//DTD SVG 1.1//EN\" \"x.dtd\" [\n"
                "  <!ENTITY ns_x \"urn:example:x\">\n"
                "  <!ENTITY ext SYSTEM \"file:///etc/hostname\">\n"
                "  <!ENTITY % param \"p\">\n"
                "]>\n<svg xmlns:x=\"&ns_x;\"><title>&ext;</title></svg>");
    QCOMPARE(doc.ChildCount(), 3);
    QCOMPARE(doc.ChildAt(1)->GetTagId(), int(SVGTag::Doctype));
    // The entity declarations inside the brackets have a ">" of their own. The document type has
    // to run to the one after the closing bracket.
    QVERIFY(Q(doc.ChildAt(1)->GetText()).endsWith("]>"));
    // Of the three declarations only the first gives a plain name a text of its own, so only its
    // reference is replaced. That has to work in a namespace declaration too.
    QCOMPARE(Q(doc.GetRoot()->GetAttribute(L"xmlns:x")), QStringLiteral("urn:example:x"));
    QCOMPARE(Q(doc.GetRoot()->ChildAt(0)->GetText()), QStringLiteral("&ext;"));   // never fetched
}

void tst_SvgDocument::hostileFilesAreRefused_data()
{
    QTest::addColumn<QString>("svg");
    QTest::addColumn<QString>("reason");
    QString laughs = "<!DOCTYPE lolz [<!ENTITY lol \"lol\">";
    // Each entity holds ten references to the one before, and the first holds ten of "lol", whose
    // name has no number. Written out, lol9 would be 1,000,000,000 times three characters, from a
    // file of a few hundred.
    for (int i = 1; i <= 9; ++i) {
        QString refs;
        for (int j = 0; j < 10; ++j)
            refs += QStringLiteral("&lol%1;").arg(i == 1 ? QString() : QString::number(i - 1));
        laughs += QStringLiteral("<!ENTITY lol%1 \"%2\">").arg(i).arg(refs);
    }
    laughs += "]><svg><title>&lol9;</title></svg>";
    QTest::newRow("billion laughs") << laughs << "entities";
    QTest::newRow("entity loop") << "<!DOCTYPE s [<!ENTITY a \"&b;\"><!ENTITY b \"&a;\">]><svg id=\"&a;\"/>"
                                 << "entities";
    // None of these groups is closed, yet the reason must be the depth and not that the file is
    // cut off. The nesting has to be checked while reading, before the missing end tags are
    // noticed.
    QTest::newRow("deep nesting") << "<svg>" + QString("<g>").repeated(300) + "</svg>" << "deeper";
    QString uses = "<svg><defs><rect id=\"l0\" width=\"1\" height=\"1\"/>";
    // Eight levels of ten uses, each use showing the whole level below: the file has 81 use
    // elements but would show the rect 100,000,000 times. The nesting is shallow and there is no
    // cycle, so only counting the expanded elements can catch it.
    for (int level = 1; level <= 8; ++level) {
        uses += QStringLiteral("<g id=\"l%1\">").arg(level);
        for (int i = 0; i < 10; ++i)
            uses += QStringLiteral("<use xlink:href=\"#l%1\"/>").arg(level - 1);
        uses += "</g>";
    }
    uses += "</defs><use xlink:href=\"#l8\"/></svg>";
    QTest::newRow("use explosion") << uses << "use elements";
}

void tst_SvgDocument::hostileFilesAreRefused()
{
    QFETCH(QString, svg);
    QFETCH(QString, reason);
    CSVGDocument doc;
    // Loaded first, so that the last check can show that a refused file leaves the open drawing in
    // place.
    Loaded(doc, "<svg><rect id=\"kept\"/></svg>");
    QVERIFY(!doc.LoadFromBuff(W(svg)));
    QVERIFY2(doc.GetLastError().contains(reason), qPrintable(doc.GetLastError()));
    QVERIFY(doc.GetElementById(L"kept"));   // the open drawing is as it was
}

void tst_SvgDocument::writerLayout()
{
    CSVGDocument doc;
    Loaded(doc, "<svg viewBox=\"0 0 9 9\"><rect height=\"10\" width=\"20\" x=\"1\" y=\"\"/><!-- note -->"
                "<circle r=\"1\" cx=\"2\"/></svg>");
    // Attributes follow the dictionary's order; an empty value of the file stays.
    QCOMPARE(Saved(doc), QStringLiteral("<svg viewBox=\"0 0 9 9\"> <rect x=\"1\" y=\"\" width=\"20\" height=\"10\"/>\n"
                                        "<!-- note --> <circle cx=\"2\" r=\"1\"/>\n</svg>\n"));
    QVERIFY(!doc.IsModified());   // the file's root is written as it was
    // A value the program empties takes its attribute away.
    doc.GetRoot()->ChildAt(2)->SetAttribute(L"cx", L"", true);
    // This is the other side of the empty y above: an empty value that came from the file is kept,
    // while one set by the program removes the attribute.
    QVERIFY(Saved(doc).contains("<circle r=\"1\"/>"));
    // The declaration has 54 characters and the 55th is the "<" of the root, so this text has no
    // line end between them. A saved file does have one, as savingFiles() expects.
    QCOMPARE(Q(doc.SaveToBuffWithHeader()).left(55),
             QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\" standalone=\"no\"?><"));
}

void tst_SvgDocument::paintServersOnlyWhenReferenced()
{
    CSVGDocument doc;
    const QString svg = "<svg><defs><linearGradient id=\"g\"><stop offset=\"0\"/></linearGradient>"
                        "<linearGradient id=\"h\" xlink:href=\"#k\"/><radialGradient id=\"k\"/>"
                        "<linearGradient id=\"unused\" xlink:href=\"#q\"/><radialGradient id=\"q\"/>"
                        "<pattern id=\"p\"/></defs><style>.s{stroke:url(#p)}</style>"
                        "<rect id=\"r\" class=\"s\"/><circle fill=\"url(#h)\"/></svg>";
    Loaded(doc, svg);
    QString text = Saved(doc);
    QVERIFY(!text.contains("id=\"g\""));
    QVERIFY(!text.contains("id=\"unused\""));
    QVERIFY(!text.contains("id=\"q\""));                    // named by a dropped gradient only
    QVERIFY(text.contains("<radialGradient id=\"k\"/>"));   // named by h's reference
    QVERIFY(text.contains("<pattern id=\"p\"/>"));          // named by a style rule
    // The gradient was left out of the saved text but not of the document. As soon as a shape
    // names it, it is written again with its stop.
    doc.GetElementById(L"r")->SetAttribute(L"fill", L"url(#g)", true);
    text = Saved(doc);
    QVERIFY(text.contains("<linearGradient id=\"g\">"));
    QVERIFY(text.contains("<stop offset=\"0\"/>"));

    // Left with nothing to write, defs is written empty, as it reads back:
    // the saved file saves again as it was.
    CSVGDocument unused;
    Loaded(unused, "<svg><defs id=\"d\">\n  <linearGradient id=\"u\"/>\n</defs><rect/></svg>");
    const QString once = Saved(unused);
    QVERIFY2(once.contains("<defs id=\"d\"/>"), qPrintable(once));
    CSVGDocument again;
    Loaded(again, once);
    QCOMPARE(Saved(again), once);
}

void tst_SvgDocument::foreignPrefixDeclaredOnce()
{
    CSVGDocument doc;
    // Prefixes that are known get their usual namespace, and an unknown one gets a made-up
    // namespace, so that other XML readers accept the file. The second save at the end must add
    // nothing to the declarations of the first.
    Loaded(doc, "<svg><g i:extraneous=\"self\" inkscape:label=\"x\"><sodipodi:namedview/></g></svg>");
    const QString first = Saved(doc);
    QCOMPARE(first.count("xmlns:i=\"urn:fenlow:svg:foreign\""), 1);
    QVERIFY(first.contains("xmlns:inkscape=\"http://www.inkscape.org/namespaces/inkscape\""));
    QVERIFY(first.contains("xmlns:sodipodi="));
    QVERIFY(!first.contains("xmlns:xmlns"));
    QCOMPARE(Saved(doc), first);
}

void tst_SvgDocument::styleSheetWritten()
{
    CSVGDocument doc;
    Loaded(doc, "<svg><style>\n<![CDATA[\n.st0{fill:#FFFFFF;}\n.st1{fill:none;stroke:#000000;}\n]]>\n</style></svg>");
    // The line end before the CDATA section is dropped while the one after it stays. The rules
    // inside are written as they were read, not laid out anew.
    QVERIFY(Saved(doc).contains("<style><![CDATA[\n.st0{fill:#FFFFFF;}\n"
                                ".st1{fill:none;stroke:#000000;}\n]]>\n</style>\n"));
}

void tst_SvgDocument::copySelection()
{
    CSVGDocument doc;
    Loaded(doc, "<svg><style>.k{fill:url(#g)}</style><defs><linearGradient id=\"g\"/></defs>"
                "<rect id=\"a\" class=\"k\"/><rect id=\"b\"/></svg>");
    doc.RenumberElements();
    // Selected in the wrong order on purpose: the copy has to list the shapes as they stand in the
    // drawing, with a before b.
    doc.SelectElement(doc.GetElementById(L"b"), Qt::green);
    doc.SelectElement(doc.GetElementById(L"a"), Qt::green);
    const QString copy = Q(doc.CopySelection());
    // The fill the class gives names the gradient, which comes first.
    QCOMPARE(copy, QStringLiteral("<linearGradient id=\"g\"/>\n<style type=\"text/css\">\n.k{fill:url(#g)}\n"
                                  "</style>\n<rect class=\"k\" id=\"a\"/>\n\n"
                                  "<rect id=\"b\"/>\n\n"));
}

void tst_SvgDocument::roundTripIsStable()
{
    CSVGDocument doc;
    // The script holds a bare "<", which is legal only inside CDATA, so writing it as plain
    // characters would break the saved file. The paragraph brings its own default namespace, which
    // has to stay on that element.
    Loaded(doc, "<?xml version=\"1.0\"?><svg viewBox=\"0 0 10 10\"><!-- keep me -->"
                "<style><![CDATA[\n.a{fill:red}\n]]></style><g transform=\"translate(1,2)\">"
                "<text x=\"1\">a<tspan dx=\"2\">b</tspan>c</text><script><![CDATA[ if (a < b) go(); ]]></script>"
                "</g><foreignObject><p xmlns=\"http://www.w3.org/1999/xhtml\">hi</p></foreignObject></svg>");
    const QString first = Saved(doc);
    CSVGDocument second;
    Loaded(second, first);
    QCOMPARE(Saved(second), first);
    QVERIFY(first.contains("<!-- keep me -->"));
    QVERIFY(first.contains("<![CDATA[ if (a < b) go(); ]]>"));
    QVERIFY(first.contains("<p xmlns=\"http://www.w3.org/1999/xhtml\">hi</p>"));
}

void tst_SvgDocument::corpusKeepsItsDrawing_data()
{
    QTest::addColumn<QString>("svg");
    // The rows leave out the namespaces; corpusKeepsItsDrawing() adds them to the root before it
    // loads or renders a row.
    QTest::newRow("shapes") << "<svg viewBox=\"0 0 100 100\"><rect x=\"10\" y=\"10\" width=\"30\" height=\"20\" rx=\"4\" fill=\"red\"/>"
                               "<circle cx=\"70\" cy=\"30\" r=\"15\" fill=\"none\" stroke=\"blue\" stroke-width=\"3\"/>"
                               "<ellipse cx=\"30\" cy=\"70\" rx=\"20\" ry=\"10\"/><line x1=\"0\" y1=\"100\" x2=\"100\" y2=\"50\" stroke=\"black\"/>"
                               "<polyline points=\"50,60 60,90 70,60\" fill=\"none\" stroke=\"green\"/>"
                               "<polygon points=\"80,60 95,90 65,90\" fill=\"purple\"/></svg>";
    QTest::newRow("every path command") << "<svg viewBox=\"0 0 100 100\"><path fill=\"none\" stroke=\"black\" stroke-width=\"2\" "
                                           "d=\"M10 10 L 30 10 H 40 V 20 l 5 5 h 5 v 5 C 60 10 70 10 80 30 S 90 50 80 60 "
                                           "Q 70 80 60 70 T 40 80 A 10 10 0 0 1 20 80 a5 5 0 1 0 -10 0 Z m 5 -30 c 5 -5 10 -5 15 0 "
                                           "s 5 10 0 10 q -5 5 -10 0 t -5 -5 z\"/></svg>";
    QTest::newRow("groups with transforms") << "<svg viewBox=\"0 0 100 100\"><g transform=\"translate(50,50) rotate(30)\">"
                                               "<g transform=\"scale(2)\"><rect x=\"-5\" y=\"-5\" width=\"10\" height=\"10\"/></g>"
                                               "<rect x=\"20\" width=\"5\" height=\"30\" transform=\"skewX(20)\" fill=\"orange\"/></g></svg>";
    QTest::newRow("gradients") << "<svg viewBox=\"0 0 100 100\"><defs><linearGradient id=\"lg\" x1=\"0\" x2=\"1\">"
                                  "<stop offset=\"0\" stop-color=\"red\"/><stop offset=\"1\" stop-color=\"blue\"/></linearGradient>"
                                  "<radialGradient id=\"rg\"><stop offset=\"0\" style=\"stop-color:#FFFF00\"/>"
                                  "<stop offset=\"1\" stop-color=\"#008000\"/></radialGradient></defs>"
                                  "<rect width=\"100\" height=\"50\" fill=\"url(#lg)\"/><circle cx=\"50\" cy=\"75\" r=\"20\" fill=\"url(#rg)\"/></svg>";
    QTest::newRow("css classes") << "<svg viewBox=\"0 0 100 100\"><style type=\"text/css\">\n\t.st0{fill:#FF0000;}\n"
                                    "\t.st1{fill:none;stroke:#0000FF;stroke-width:4;}\n</style>"
                                    "<rect class=\"st0\" width=\"40\" height=\"40\"/><circle class=\"st1\" cx=\"70\" cy=\"70\" r=\"20\"/></svg>";
    // The use element names a rect that comes after it, so the reference can be resolved only once
    // the later element has been read.
    QTest::newRow("doctype and text") << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                                         "<!DOCTYPE svg PUBLIC \"-//W3C//DTD SVG 1.1//EN\" \"http://www.w3.org/Graphics/SVG/1.1/DTD/svg11.dtd\">\n"
                                         "<svg viewBox=\"0 0 100 100\"><text x=\"10\" y=\"50\" font-family=\"DejaVu Sans\" "
                                         "font-size=\"20\">Fen<tspan fill=\"red\">low</tspan></text>"
                                         "<use xlink:href=\"#u\" x=\"40\" y=\"10\"/><rect id=\"u\" width=\"10\" height=\"10\"/></svg>";
}

void tst_SvgDocument::corpusKeepsItsDrawing()
{
    QFETCH(QString, svg);
    // The 4 is the length of "<svg": the text after it is put behind a start tag that declares the
    // namespaces. What stands before the root is put back only for loading; the picture is made
    // from the root alone.
    const QString original = "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\""
                             + svg.mid(svg.indexOf("<svg") + 4);
    const QString withPrologue = svg.left(svg.indexOf("<svg")) + original;
    CSVGDocument doc;
    QVERIFY(doc.LoadFromBuff(W(withPrologue)));
    const QString written = Saved(doc);
    CSVGDocument again;
    QVERIFY(again.LoadFromBuff(W(written)));
    QCOMPARE(Saved(again), written);
    const QImage before = Render(original.toUtf8());
    const QImage after = Render(written.toUtf8());
    // Guards the next check. Had the renderer refused the original, the picture would be white,
    // and a save that lost everything would then match it.
    QVERIFY(DifferentPixels(Render("<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 1 1\"/>"), before) > 100);
    QVERIFY2(DifferentPixels(before, after) < 20, qPrintable(written));
}

void tst_SvgDocument::filesFromOtherProgramsComeBack_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("plain");   // the same drawing uncompressed, for Qt's reader
    // Wraps a body in a root with both namespaces. Nothing is compressed here, so the same bytes
    // fill both columns.
    const auto row = [](const char *name, const QByteArray &body) {
        const QByteArray svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
                               "viewBox=\"0 0 100 100\">" + body + "</svg>";
        QTest::newRow(name) << svg << svg;
    };
    row("inherited text size", "<g font-size=\"40\"><text x=\"1\" y=\"50\">Big</text></g>");
    row("text size from a rule", "<style>.t{font-size:30px}</style><text class=\"t\" y=\"40\">Ruled</text>");
    row("split class rules", "<style>.a{fill:red}.a{stroke:blue}</style><rect class=\"a\" width=\"9\" height=\"9\"/>");
    row("whole style sheet", "<style type=\"text/css\"><![CDATA[/* c */ @import url(x.css); @font-face{font-family:F;src:local(F)}"
                             "@media print{.a{fill:none}} #r{stroke:red} rect{stroke-width:2} .a .b{fill:green}]]></style>"
                             "<g class=\"a\"><rect id=\"r\" class=\"b\" width=\"9\" height=\"9\"/></g>");
    row("mixed content", "<desc>first <b>bold</b> last</desc><title>a <i>b</i> <i>c</i> d</title>");
    // The single blank between the two tspans of the second text is visible in the drawing. It
    // must be neither dropped as layout nor joined to a neighbour.
    row("tspans", "<text x=\"5\" y=\"20\">Hello <tspan fill=\"red\">big</tspan> world</text>"
                  "<text x=\"5\" y=\"40\"><tspan>a</tspan> <tspan>b</tspan></text>");
    row("preserved text", "<text xml:space=\"preserve\" y=\"20\"><tspan x=\"5\">one  two</tspan>\n"
                          "<tspan x=\"5\" dy=\"12\"> three </tspan></text><text y=\"60\">  four   five </text>");
    row("nested svg", "<svg x=\"10\" y=\"10\" viewBox=\"0 0 10 10\"><rect width=\"5\" height=\"5\"/></svg>");
    // Gradients that nothing names are not written, so the quoted forms of url(), with apostrophes
    // and with escaped double quotes, have to count as references. If they did not, the two
    // gradients would be missing from the save.
    row("quoted references", "<linearGradient id=\"g\"><stop offset=\"0\"/></linearGradient>"
                             "<linearGradient id=\"h\"><stop offset=\"1\"/></linearGradient>"
                             "<rect fill=\"url('#g')\" width=\"9\" height=\"9\"/><rect style=\"fill:url(&quot;#h&quot;)\"/>");
    // The first gradient is named only through an href without the xlink prefix, and that has to
    // keep it in the file as well.
    row("plain href", "<linearGradient id=\"base\"><stop offset=\"0\"/></linearGradient>"
                      "<linearGradient id=\"g\" href=\"#base\"/><rect id=\"r\" fill=\"url(#g)\" width=\"9\" height=\"9\"/>"
                      "<use href=\"#r\" x=\"20\"/>");
    // Each rect gives only one of its two radii. The model may work out the other, but the save
    // must not add it.
    row("rounded corners", "<rect width=\"20\" height=\"20\" rx=\"5\"/><rect y=\"30\" width=\"20\" height=\"20\" ry=\"5\"/>");
    row("lengths with units", "<text x=\"10px\" y=\"1in\">At ten</text><rect width=\"20mm\" height=\"1cm\" stroke-width=\"1pt\"/>");
    row("empty values", "<rect id=\"\" class=\"\" width=\"9\" height=\"9\"/>");
    // Nearly everything here lies outside the root: notes, a style sheet instruction and a
    // document type before it, and another note after it. They have to come back in their places,
    // and the root has to keep its version and its width in percent.
    const QByteArray prologue =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!-- Licence: CC BY 4.0, by someone -->\n"
        "<?xml-stylesheet href=\"a.css\" type=\"text/css\"?>\n"
        "<!DOCTYPE svg PUBLIC \"-//W3C//DTD SVG 1.1//EN\" \"http://www.w3.org/Graphics/SVG/1.1/DTD/svg11.dtd\">\n"
        "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.2\" width=\"100%\"><circle r=\"4\"/></svg>\n"
        "<!-- trailing note -->\n";
    QTest::newRow("prologue, version, size") << prologue << prologue;
    const QByteArray root = "<svg xmlns=\"http://www.w3.org/2000/svg\"><title>Caf\xc3\xa9</title><rect width=\"9\" height=\"9\"/></svg>";
    QTest::newRow("svgz") << Gzipped(root) << root;
    const QByteArray utf16 = QByteArray("\xff\xfe") + Encoded("UTF-16LE", QString::fromUtf8(root));
    QTest::newRow("UTF-16") << utf16 << utf16;
    // The save declares another encoding than this file does. That is no difference to Drawing(),
    // which makes no item of the XML declaration, so only the decoded characters count.
    const QByteArray latin1 = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><svg xmlns=\"http://www.w3.org/2000/svg\">"
                              "<title>Caf\xe9</title></svg>";
    QTest::newRow("ISO-8859-1") << latin1 << latin1;
}

void tst_SvgDocument::filesFromOtherProgramsComeBack()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, plain);
    CheckRoundTrip(bytes, plain);
}

void tst_SvgDocument::inheritedTextSizeAndViewBoxSize()
{
    CSVGDocument doc;
    Loaded(doc, "<svg viewBox=\"0 0 320 240\"><g font-size=\"40\"><text>Big</text></g></svg>");
    QCOMPARE(QSize(doc.GetDocumentWidth(), doc.GetDocumentHeight()), QSize(320, 240));
    auto *text = static_cast<CSVGElementShape *>(doc.GetRoot()->ChildAt(0)->ChildAt(0));
    auto *run = static_cast<CSVGElementShape *>(text->ChildAt(0));
    // The run's size is asked for after this call. The text has no size of its own, so the 40 must
    // come down from the group.
    text->BuildPath();
    QCOMPARE(Q(run->GetComputedValue(L"font-size")), QStringLiteral("40"));
    const QString saved = Saved(doc);
    // What the model works out for itself, the size of the text and the 320 by 240 taken from the
    // view box, must not appear in the file as new attributes.
    QVERIFY(saved.contains("<text>Big</text>"));
    QVERIFY(!saved.contains("width") && !saved.contains("height") && !saved.contains("pixPmm"));
}

void tst_SvgDocument::fixtureFolderRendersTheSame_data()
{
    QTest::addColumn<QString>("path");
    const QDir folder(QStringLiteral(FENLOW_SVG_FIXTURES "/roundtrip"));
    const QStringList files = folder.entryList({"*.svg"}, QDir::Files, QDir::Name);
    // Without this a wrong folder would give an empty table, and the test would pass without
    // having looked at a drawing.
    QVERIFY(files.size() >= 4);
    for (const QString &file : files)
        QTest::newRow(qPrintable(file)) << folder.filePath(file);
}

void tst_SvgDocument::fixtureFolderRendersTheSame()
{
    QFETCH(QString, path);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray original = file.readAll();
    CheckRoundTrip(original, original);
    // The same file again as svgz. Qt's reader still gets the uncompressed bytes to compare with.
    CheckRoundTrip(Gzipped(original), original);
    CSVGDocument doc;
    QVERIFY(doc.LoadFromBytes(original));
    const QByteArray saved = Q(doc.SaveToBuffWithHeader()).toUtf8();
    const QImage before = Render(original);
    const QImage after = Render(saved);
    QVERIFY(DifferentPixels(Render("<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 1 1\"/>"), before) > 500);
    QVERIFY2(DifferentPixels(before, after) < 20, saved.constData());
}

void tst_SvgDocument::newDocument()
{
    CSVGDocument doc;
    QVERIFY(doc.GetRoot());
    QCOMPARE(Q(doc.GetRoot()->GetAttribute(L"viewBox")), QStringLiteral("0 0 600 600"));
    QVERIFY(doc.GetSelection().empty());
    QCOMPARE(doc.GetHistory().count(), 0);
    // Making the root and its view box does not count as a change, so a new drawing starts out
    // unmodified.
    QVERIFY(!doc.IsModified());
    QCOMPARE(Q(doc.GetStroke()), QStringLiteral("#000000"));
    QCOMPARE(Q(doc.GetStrokeWidth()), QStringLiteral("1"));
    // The fill is white but its opacity is 0, so new shapes start without a visible fill.
    QCOMPARE(Q(doc.GetFill()), QStringLiteral("#FFFFFF"));
    QCOMPARE(Q(doc.GetFillOpacity()), QStringLiteral("0"));
    QCOMPARE(Q(doc.GetFontFamily()), QStringLiteral("SIMSUN"));
    QCOMPARE(Q(doc.GetFontSize()), QStringLiteral("24pt"));
    QCOMPARE(Q(doc.GetTextFill()), QStringLiteral("#000000"));
    QVERIFY(doc.GetStrokeDashArray().empty());
    QCOMPARE(Q(doc.GetViewMatrix().ToString()), QStringLiteral("matrix(1,0,0,1,100,100)"));
}

void tst_SvgDocument::loadingFiles()
{
    QTemporaryDir folder;
    const QString path = folder.filePath("a.svg");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("\xef\xbb\xbf<svg width=\"40\" height=\"30\"><rect id=\"path_41\"/></svg>\r\n");
    file.close();

    CSVGDocument doc;
    // Pushed only so that the history is not empty: the count of 0 further down then shows that
    // loading clears it.
    doc.GetHistory().push(new CActionComposite(&doc));
    QVERIFY(doc.LoadFromFile(path));
    QCOMPARE(doc.GetDocumentWidth(), 40);
    QCOMPARE(doc.GetHistory().count(), 0);
    // The highest number among the ids of the file is 41, so the next is 42. Asking for an id does
    // not use the number up, and neither do the failed loads: NextIdNumber() still gives 42 at the
    // end.
    QCOMPARE(Q(doc.MakeUniqueId(L"path")), QStringLiteral("path_42"));

    QVERIFY(!doc.LoadFromFile(folder.filePath("missing.svg")));
    QVERIFY(!doc.GetLastError().isEmpty());
    QVERIFY(doc.GetElementById(L"path_41"));   // unchanged
    QVERIFY(!doc.LoadFromFile(QString()));
    QCOMPARE(doc.GetDocumentWidth(), 40);
    QCOMPARE(doc.NextIdNumber(), 42);
}

void tst_SvgDocument::fileEncodings_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // Holds the title the file must give, or a "!" followed by words that the error message must
    // contain.
    QTest::addColumn<QString>("titleOrError");
    const QString cafe = QString::fromUtf8("Caf\xc3\xa9 \xe4\xb8\xad");
    const QString svg = "<svg><title>" + cafe + "</title></svg>";
    const QByteArray utf8 = svg.toUtf8();
    // XML turns every line end into a single line feed, whether it is written as a pair or as a
    // lone carriage return, so the title has three lines.
    QTest::newRow("UTF-8 with BOM and CRLF")
        << QByteArray("\xef\xbb\xbf<svg><title>a\r\nb\rc</title></svg>\r\n") << "a\nb\nc";
    QTest::newRow("UTF-16LE with BOM") << QByteArray("\xff\xfe") + Encoded("UTF-16LE", svg) << cafe;
    QTest::newRow("UTF-16BE with BOM") << QByteArray("\xfe\xff") + Encoded("UTF-16BE", svg) << cafe;
    QTest::newRow("UTF-16LE declared, no BOM")
        << Encoded("UTF-16LE", "<?xml version=\"1.0\" encoding=\"UTF-16\"?>" + svg) << cafe;
    QTest::newRow("ISO-8859-1 declared")
        << QByteArray("<?xml version='1.0' encoding='ISO-8859-1'?><svg><title>Caf\xe9</title></svg>")
        << QString::fromUtf8("Caf\xc3\xa9");
    // Byte 80 is the euro sign in windows-1252 but a control character in ISO-8859-1, so the row
    // fails if the two are treated as one.
    QTest::newRow("windows-1252 declared")
        << QByteArray("<?xml version=\"1.0\" encoding=\"windows-1252\"?><svg><title>\x80</title></svg>")
        << QString::fromUtf8("\xe2\x82\xac");
    QTest::newRow("svgz") << Gzipped(utf8) << cafe;
    QTest::newRow("svgz of UTF-16") << Gzipped(QByteArray("\xff\xfe") + Encoded("UTF-16LE", svg)) << cafe;
    QTest::newRow("empty") << QByteArray() << "!empty";
    QTest::newRow("empty svgz") << Gzipped(QByteArray()) << "!empty";
    // Twenty bytes reach past the gzip header of ten bytes into the packed data, so the file is
    // recognised as gzip and then ends too early.
    QTest::newRow("damaged svgz") << Gzipped(utf8).left(20) << "!damaged";
    // The length is given because the bytes hold zeros; without it the array would end at the
    // first one.
    QTest::newRow("PNG renamed") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) << "!UTF-8";
    QTest::newRow("not UTF-8") << QByteArray("<svg><title>\xff</title></svg>") << "!UTF-8";
    QTest::newRow("unknown encoding")
        << QByteArray("<?xml version=\"1.0\" encoding=\"x-made-up\"?><svg/>") << "!x-made-up";
    // A missing root is made only around elements. Words or comments alone are no drawing, and
    // opening them must fail.
    QTest::newRow("plain words") << QByteArray("just some words") << "!root element";
    QTest::newRow("only a comment") << QByteArray("<?xml version=\"1.0\"?><!-- x -->") << "!root element";
    // This row and the four after it stop in different states of the reader: in a tag, in a value,
    // between elements, in a comment and in an end tag. Each has to be reported as cut off instead
    // of opening as a smaller drawing.
    QTest::newRow("cut in a tag") << QByteArray("<svg><rect x=\"1") << "!cut off";
    QTest::newRow("cut in a value") << QByteArray("<svg><path d=\"M0 0 L1 1") << "!cut off";
    QTest::newRow("cut after an element") << QByteArray("<svg><g><rect/>") << "!cut off";
    QTest::newRow("cut in a comment") << QByteArray("<svg><!-- a licence") << "!cut off";
    QTest::newRow("cut in an end tag") << QByteArray("<svg></sv") << "!cut off";
}

void tst_SvgDocument::fileEncodings()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, titleOrError);
    QTemporaryDir folder;
    const QString path = folder.filePath("drawing.svg");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    CSVGDocument doc;
    // A save checks its bytes as opening them would read them.
    QCOMPARE(doc.ReadsBack(bytes), !titleOrError.startsWith('!'));
    Loaded(doc, "<svg><rect id=\"kept\"/></svg>");
    const bool loaded = doc.LoadFromFile(path);
    if (titleOrError.startsWith('!')) {
        QVERIFY(!loaded);
        QVERIFY2(doc.GetLastError().contains(titleOrError.mid(1)), qPrintable(doc.GetLastError()));
        QVERIFY(doc.GetElementById(L"kept"));   // the open drawing is as it was
        return;
    }
    QVERIFY2(loaded, qPrintable(doc.GetLastError()));
    QCOMPARE(Q(doc.GetRoot()->ChildAt(0)->GetText()), titleOrError);
    // Saved as UTF-8 under the program's own declaration, the text comes back.
    QVERIFY(doc.SaveToFile(path));
    CSVGDocument again;
    QVERIFY(again.LoadFromFile(path));
    QCOMPARE(Q(again.GetRoot()->ChildAt(0)->GetText()), titleOrError);
}

void tst_SvgDocument::savingFiles()
{
    QTemporaryDir folder;
    const QString path = folder.filePath("b.svg");
    CSVGDocument doc;
    // A change, so that the check after the save shows the mark of a modified drawing being
    // cleared.
    doc.GetRoot()->SetAttribute(L"id", L"saved", true);
    QVERIFY(doc.SaveToFile(path));
    QVERIFY(!doc.IsModified());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QVERIFY(bytes.startsWith("<?xml version=\"1.0\" encoding=\"utf-8\" standalone=\"no\"?>\n<svg"));
    QVERIFY(!doc.SaveToFile(folder.path()));   // a folder cannot be replaced
    QVERIFY(!doc.GetLastError().isEmpty());
    CSVGDocument reread;
    QVERIFY(reread.LoadFromFile(path));
    QVERIFY(reread.GetElementById(L"saved"));
}

// The system's reason; the old file stays whole and no draft is left.
void tst_SvgDocument::savingOnAFullDiskSaysWhy()
{
    SmallDisk disk;
    if (!disk.isMounted())
        QSKIP("a small file system needs root to mount");
    // The old file has to be written before the disk is filled, as there would be no room for it
    // afterwards.
    const QString path = disk.write(QStringLiteral("kept.svg"), "old");
    disk.fill();
    CSVGDocument doc;
    doc.GetRoot()->SetAttribute(L"id", L"new", true);
    doc.SetModified(true);
    QVERIFY(!doc.SaveToFile(path));
    QCOMPARE(doc.GetLastError(), QStringLiteral("Cannot write %1: No space left on device").arg(path));
    QVERIFY(doc.IsModified());
    QCOMPARE(disk.read(QStringLiteral("kept.svg")), QByteArray("old"));
    QCOMPARE(disk.entries(), QStringList({"filler", "kept.svg"}));
}

void tst_SvgDocument::savedTextEncoding_data()
{
    QTest::addColumn<std::wstring>("text");
    QTest::newRow("empty") << std::wstring();
    // Holds characters of one to four bytes in UTF-8 and the borders between them: 7ff is the last
    // of two bytes, 800 the first of three, ffff the last of three, 10000 the first of four and
    // 10ffff the last of all.
    QTest::newRow("every length") << std::wstring(L"a\u00e9\u07ff\u0800\u4e2d\uffff\U00010000\U0001f600\U0010ffff z");
    // The length of 3 is needed, because the constructor would otherwise stop at the zero.
    QTest::newRow("nul inside") << std::wstring(L"a\0b", 3);
    // Never read from a file, but a value set in code may hold them.
    QTest::newRow("lone surrogate") << std::wstring{L'a', wchar_t(0xD800), L'b'};
    QTest::newRow("beyond unicode") << std::wstring{L'a', wchar_t(0x110000), L'b'};
}

void tst_SvgDocument::savedTextEncoding()
{
    QFETCH(std::wstring, text);
    // Qt's conversion is the measure here, also for the values that are no characters: whatever it
    // writes for them, Encode() has to write too.
    QCOMPARE(SVGFileText::Encode(text), QString::fromStdWString(text).toUtf8());
}

void tst_SvgDocument::unreadableSaveIsRefused_data()
{
    QTest::addColumn<QString>("drawing");
    // Each opens, but its prefix would be declared on the root as a name
    // holding a comment or instruction that never ends.
    QTest::newRow("tag name") << "<svg><a<!--b:c/></svg>";
    QTest::newRow("attribute list") << "<svg><rect x=\"1\" <a<?p:q/></svg>";
    QTest::newRow("root tag") << "<svg<!--p:x width=\"1\"><rect/></svg<!--p:x>";
}

void tst_SvgDocument::unreadableSaveIsRefused()
{
    QFETCH(QString, drawing);
    CSVGDocument doc;
    // The drawing has to open, or the test fails: after a refusal the document would still be a
    // new one, which saves without trouble.
    Loaded(doc, drawing);
    CheckSaveRefused(doc, QString());
}

void tst_SvgDocument::saveCheckRefusesWhatOpeningRefuses_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // The one answer that opening, the check of the bytes and the check of the decoded text all
    // have to give.
    QTest::addColumn<bool>("opens");
    const QByteArray loop = "<!DOCTYPE s [<!ENTITY a \"&b;\"><!ENTITY b \"&a;\">]>";
    QTest::newRow("names and text beyond ASCII") << QByteArray("<svg><\xe4\xb8\xad a=\"\xc3\xa9\">\xf0\x9f\x98\x80</\xe4\xb8\xad></svg>") << true;
    QTest::newRow("line ends of every kind") << QByteArray("<svg\r\nwidth=\"1\"\r><rect\r/>\r\n</svg>\r") << true;
    // In order, these rows hold a slash written in two bytes instead of one, the surrogate D800,
    // the value 110000 just past the last character, and the first two bytes of a character of
    // three.
    QTest::newRow("overlong character") << QByteArray("<svg id=\"\xc0\xaf\"/>") << false;
    QTest::newRow("surrogate") << QByteArray("<svg id=\"\xed\xa0\x80\"/>") << false;
    QTest::newRow("beyond Unicode") << QByteArray("<svg id=\"\xf4\x90\x80\x80\"/>") << false;
    QTest::newRow("character cut at the end") << QByteArray("<svg/>\xe4\xb8") << false;
    // 5 + 1 + 6 = 12 bytes, given as a length because of the zero among them. Inside the drawing a
    // zero is refused; in the next row, after the root is closed, neither the zero nor the open
    // group behind it matters.
    QTest::newRow("NUL inside the drawing") << QByteArray("<svg>\0</svg>", 12) << false;
    QTest::newRow("NUL after the drawing") << QByteArray("<svg/>\0<g>", 10) << true;
    QTest::newRow("entity loop in a value") << loop + "<svg id=\"&a;\"/>" << false;
    QTest::newRow("entity loop in a text") << loop + "<svg><title>&a;</title></svg>" << false;
    // References outside the root, and those in comments and CDATA sections, are not expanded, so
    // a loop there is no reason to refuse the file.
    QTest::newRow("entity loop outside the drawing") << loop + "<svg/>&a;" << true;
    QTest::newRow("entity loop in a raw node") << loop + "<svg><!-- &a; --><![CDATA[&a;]]></svg>" << true;
    // A reference is looked for 65 characters far; its name here has 80 bytes.
    const QByteArray name = QByteArray("\xc3\xa9").repeated(40);
    // The entity names itself, so the file must be refused. Its name has 40 characters in 80
    // bytes: a search that counted 65 bytes would give up before the semicolon, miss the loop and
    // accept the file.
    QTest::newRow("long name beyond ASCII")
        << "<!DOCTYPE s [<!ENTITY " + name + " \"&" + name + ";\">]><svg id=\"&" + name + ";\"/>" << false;
    // Entities expand by characters, as decoded: three bytes each here, and
    // a line end of two bytes is one character.
    const QByteArray wide = "<!DOCTYPE s [<!ENTITY e \"" + QByteArray("\xe4\xb8\xad").repeated(100000) + "\">]>";
    // 40 times 100,000 characters make 4,000,000, which is still allowed, and 41 times make
    // 4,100,000, which is not. Counted in bytes, the first would already be 12,000,000.
    QTest::newRow("expansion at the limit") << wide + "<svg id=\"" + QByteArray("&e;").repeated(40) + "\"/>" << true;
    QTest::newRow("expansion over the limit") << wide + "<svg id=\"" + QByteArray("&e;").repeated(41) + "\"/>" << false;
    const QByteArray lines = "<!DOCTYPE s [<!ENTITY n \"" + QByteArray("\r\n").repeated(1000000) + "\">]>";
    // A million line ends count as a million characters, not two, so four references stay within
    // the limit and five do not.
    QTest::newRow("line ends at the limit") << lines + "<svg><title>" + QByteArray("&n;").repeated(4) + "</title></svg>" << true;
    QTest::newRow("line ends over the limit") << lines + "<svg><title>" + QByteArray("&n;").repeated(5) + "</title></svg>" << false;
    // Segments are counted where the tag has path data or points.
    const int64_t most = SVGLimits::MaxPathSegments;
    const auto path = [](int64_t segments) { return "<path d=\"" + PathSegments(segments) + "\"/>"; };
    QTest::newRow("path at its limit") << "<svg>" + path(most) + "</svg>" << true;
    QTest::newRow("path over its limit") << "<svg>" + path(most + 1) + "</svg>" << false;
    QTest::newRow("points over the limit") << "<svg><polyline points=\"" + PointList(most + 1) + "\"/></svg>" << false;
    // A rect has no use for path data, so an overlong d on it is not counted and the file opens.
    QTest::newRow("path data of a rect") << "<svg><rect d=\"" + PathSegments(most + 1) + "\"/></svg>" << true;
    // The check counts the bytes as they are: line ends and a character
    // beyond ASCII (which ends the data) count as in the decoded text.
    const auto acrossLines = [](int64_t segments, const QByteArray &lineEnd) {
        return "<svg><path d=\"" + PathSegments(segments).replace(" ", lineEnd) + "\"/></svg>";
    };
    QTest::newRow("path data across lines at its limit") << acrossLines(most, "\r\n") << true;
    QTest::newRow("path data across lines over its limit") << acrossLines(most + 1, "\r") << false;
    // The path already has all the segments it may have. The character in front of the extra L
    // ends the data, so that segment is not counted; if it were, the file would be refused.
    QTest::newRow("path data ended by a character beyond ASCII")
        << "<svg>" + path(most).replace("\"/>", "\xc3\xa9 L1 1\"/>") + "</svg>" << true;
    // The two paths together leave room for exactly one segment in the whole drawing. A polygon of
    // one point fills it, and one of two points goes over.
    const QByteArray twoPaths = "<svg>" + path(most) + path(SVGLimits::MaxDocumentSegments - most - 1);
    QTest::newRow("paths at the drawing's limit") << twoPaths + "<polygon points=\"1 1\"/></svg>" << true;
    QTest::newRow("paths over the drawing's limit") << twoPaths + "<polygon points=\"1 1 2 2\"/></svg>" << false;
    // Uses are counted as they expand; 1206 uses of 1655 rects show 2,000,000.
    const int depth = SVGLimits::MaxExpandedDepth;
    QTest::newRow("use chain at its limit") << UseChain(depth - 1, "#r") << true;
    QTest::newRow("use chain over its limit") << UseChain(depth, "#r") << false;
    QTest::newRow("uses showing the most allowed") << GroupUses(1655, 1206, "#g") << true;
    // One use more adds the use, the group and 1655 rects, which is 1657 shapes, and makes
    // 2,001,657.
    QTest::newRow("uses showing more") << GroupUses(1655, 1207, "#g") << false;
    // Without a use, the nodes alone: a text and its run of characters each.
    QTest::newRow("texts showing more") << "<svg>" + QByteArray("<text>x</text>").repeated(1000000) + "</svg>"
                                        << false;
}

void tst_SvgDocument::saveCheckRefusesWhatOpeningRefuses()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, opens);
    CSVGDocument doc;
    // Loading goes into a document of its own, so that the check below runs on one that has not
    // opened these bytes.
    QCOMPARE(CSVGDocument().LoadFromBytes(bytes), opens);
    QCOMPARE(doc.ReadsBack(bytes), opens);
    QCOMPARE(DecodedReadsBack(bytes), opens);
}

// A drawing that opened is edited up to, or past, what opening accepts: a
// path grown, points added, a use chain made deeper, a use shown once more.
void tst_SvgDocument::editsPastTheLimitsOfOpeningAreNeverSaved_data()
{
    QTest::addColumn<QByteArray>("drawing");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("attribute");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QString>("reason");   // empty: it saves and opens again
    const int64_t most = SVGLimits::MaxPathSegments;
    // The message has to name the limit that was broken, so the number itself is the expected
    // reason.
    const QString segments = QString::number(most);
    const QByteArray path = "<svg><path id=\"p\" d=\"M0 0\"/></svg>";
    QTest::newRow("path grown to its limit") << path << "p" << "d" << PathSegments(most) << QString();
    QTest::newRow("path grown past its limit") << path << "p" << "d" << PathSegments(most + 1) << segments;
    const QByteArray paths = "<svg><path d=\"" + PathSegments(most) + "\"/><path d=\""
                             + PathSegments(SVGLimits::MaxDocumentSegments - most - 1)
                             + "\"/><polygon id=\"q\" points=\"1 1\"/></svg>";
    QTest::newRow("points moved at the drawing's limit") << paths << "q" << "points" << PointList(1) << QString();
    QTest::newRow("points added past the drawing's limit")
        << paths << "q" << "points" << PointList(2) << QString::number(SVGLimits::MaxDocumentSegments);
    const int depth = SVGLimits::MaxExpandedDepth;
    QTest::newRow("use chain made as deep as allowed")
        << UseChain(depth - 1, "#none") << "u0" << "href" << QByteArray("#r") << QString();
    // This opens although it has as many uses as the refused chain in the table above, because its
    // first use shows nothing. Pointing that use at the rect adds the step that is too much.
    QTest::newRow("use chain made deeper")
        << UseChain(depth, "#none") << "u0" << "href" << QByteArray("#r") << QString::number(depth);
    // The saved file's declaration is one node more than the drawing holds:
    // 998 uses of 2000 rects show 1,999,999 shapes in memory, 2,000,000 saved.
    QTest::newRow("use shown up to the limit")
        << GroupUses(2000, 998, "#none") << "last" << "href" << QByteArray("#g") << QString();
    // Once the last use shows the group, the drawing holds 2,000,000 shapes, which opening accepts
    // without a declaration. The declaration a save adds makes it one too many.
    QTest::newRow("use shown past the limit") << GroupUses(1655, 1206, "#none") << "last" << "href"
                                              << QByteArray("#g") << QString::number(SVGLimits::MaxDrawnElements);
}

void tst_SvgDocument::editsPastTheLimitsOfOpeningAreNeverSaved()
{
    QFETCH(QByteArray, drawing);
    QFETCH(QString, id);
    QFETCH(QString, attribute);
    QFETCH(QByteArray, value);
    QFETCH(QString, reason);
    CSVGDocument doc;
    QVERIFY2(doc.LoadFromBytes(drawing), qPrintable(doc.GetLastError()));
    doc.GetElementById(W(id))->SetAttribute(W(attribute), W(QString::fromLatin1(value)), true);
    if (!reason.isEmpty()) {
        CheckSaveRefused(doc, reason);
        return;
    }
    QTemporaryDir folder;
    const QString path = folder.filePath("saved.svg");
    QVERIFY2(doc.SaveToFile(path), qPrintable(doc.GetLastError()));
    CSVGDocument again;
    QVERIFY2(again.LoadFromFile(path), qPrintable(again.GetLastError()));
}

// Drawings, the hostile files and random edits of them that put in what
// shapes markup (a "<" where a name or an attribute list stands, line ends,
// broken characters, entities, NUL): the check reading the bytes as they
// are accepts exactly what it accepts when they are decoded first.
void tst_SvgDocument::saveCheckOfBytesAgreesWithDecodedText()
{
    std::vector<QByteArray> drawings;
    const QDir folder(QStringLiteral(FENLOW_SVG_FIXTURES "/roundtrip"));
    for (const QString &file : folder.entryList({"*.svg"}, QDir::Files, QDir::Name)) {
        QFile fixture(folder.filePath(file));
        QVERIFY(fixture.open(QIODevice::ReadOnly));
        drawings.push_back(fixture.readAll());
    }
    // A thousandth of the sizes, as every drawing here is read hundreds of times. The fixtures
    // with a fixed size are not made smaller.
    for (const auto &hostile : HostileFixtures::All(1000))
        drawings.push_back(hostile.second);
    drawings.push_back("<?xml version=\"1.0\"?>\n<!DOCTYPE s [<!ENTITY a \"x&b;\"><!ENTITY b \"&#10;\">]>\n"
                       "<svg xml:space=\"preserve\"><text x=\"&a;\">&a; <tspan>b</tspan></text></svg>");
    const std::vector<QByteArray> pieces = {
        "<", ">", "/>", "</g>", "<g>", "\"", "'", "=", " ", "\r", "\r\n", "\n", "\xc3", "\xa9", "\xc3\xa9",
        "\xef\xbb\xbf", "&a;", "&", ";", "<!--", "-->", "<?", "?>", "<![CDATA[", "]]>", "<!DOCTYPE s [",
        "<!ENTITY a \"&a;\">", "]>", QByteArray(1, '\0')};
    // A fixed seed gives the same edits on each run, so a failure can be repeated.
    QRandomGenerator random(55);
    int refused = 0, accepted = 0;
    for (const QByteArray &drawing : drawings) {
        const int edits = drawing.size() > 100000 ? 20 : 300;
        for (int i = 0; i < edits; ++i) {
            QByteArray bytes = drawing;
            // One to three edits, since the upper bound is not included. Each puts a piece in
            // place of 0 to 2 bytes at any position, the very end included, so it can insert,
            // overwrite or split a character of several bytes.
            for (int k = random.bounded(1, 4); k > 0; --k) {
                const int at = random.bounded(bytes.size() + 1);
                const int cut = random.bounded(3);
                bytes.replace(at, cut, pieces[size_t(random.bounded(int(pieces.size())))]);
            }
            CSVGDocument doc;
            const bool readsBack = doc.ReadsBack(bytes);
            if (readsBack != DecodedReadsBack(bytes))
                QFAIL(bytes.left(2000).constData());
            ++(readsBack ? accepted : refused);
        }
    }
    // Both outcomes are well represented.
    QVERIFY2(refused > 1000 && accepted > 1000, qPrintable(QString("%1 %2").arg(refused).arg(accepted)));
}

void tst_SvgDocument::clearLeavesNothingBehind()
{
    CSVGDocument doc;
    Loaded(doc, "<svg><g id=\"g\"><rect id=\"r\" width=\"5\" height=\"5\"/></g><rect id=\"s\"/></svg>");
    doc.SelectElement(doc.GetElementById(L"r"), Qt::green);
    doc.SelectElement(doc.GetElementById(L"s"), Qt::green);
    CSVGElement *s = doc.GetElementById(L"s");
    doc.GetHistory().push(new CActionDel(&doc, s));
    s->RemoveFromParent(true);
    // These two show that there is a focus and there are marks to clear; otherwise the checks
    // after Clear() would prove nothing.
    QVERIFY(doc.GetFocusedChild());
    QVERIFY(doc.GetMarks().count() > 0);
    doc.Clear();
    QVERIFY(doc.GetSelection().empty());
    QVERIFY(!doc.GetFocusedChild());
    QCOMPARE(doc.GetMarks().count(), 0);
    QCOMPARE(doc.GetHistory().count(), 0);
    // A cleared document has no root, unlike a new one. Loading into it works all the same, as the
    // next step does.
    QVERIFY(!doc.GetElementById(L"r") && !doc.GetRoot() && !doc.IsModified());

    // A selected shape that is destroyed takes its mark and its place in the selection along.
    Loaded(doc, "<svg><g id=\"g\"><rect id=\"r\" width=\"5\" height=\"5\"/></g></svg>");
    doc.SelectElement(doc.GetElementById(L"r"), Qt::green);
    QCOMPARE(doc.GetMarks().count(), 2);
    // Deletes the group and not the selected rect itself, so the clean-up has to reach shapes that
    // go down with their parent.
    doc.GetRoot()->DeleteChild(doc.GetElementById(L"g"));
    QCOMPARE(doc.GetMarks().count(), 0);
    QVERIFY(doc.GetSelection().empty() && !doc.GetFocusedChild());
}

void tst_SvgDocument::styleSheetListedOnce()
{
    CSVGDocument doc;
    CSVGElement *style = doc.CreateElement(L"style");
    doc.GetRoot()->AddChild(style, true, false);
    // The element lives on after being removed, as it is added again below. Coming back into the
    // tree must not list it a second time; only deleting it takes it off the list for good.
    doc.GetRoot()->RemoveChild(style, false);
    doc.GetRoot()->AddChild(style, true, false);
    QCOMPARE(int(doc.StyleSheets().size()), 1);
    doc.GetRoot()->DeleteChild(style);
    QVERIFY(doc.StyleSheets().empty());
}

// Defines runtst_SvgDocument(), which svgTestSuites() lists. The moc output is included after it
// because a class with Q_OBJECT that is declared in a source file needs its generated code in that
// same file.
SVG_TEST_SUITE(tst_SvgDocument)
#include "tst_svgdocument.moc"
