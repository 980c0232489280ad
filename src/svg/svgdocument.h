#pragma once

#include "svgelement.h"
#include "svgselectionlist.h"
#include "svgtilegrid.h"
#include "svgtoolcodes.h"

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QPoint>
#include <QString>

#include <functional>
#include <memory>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class CActionBase;
class CActionComposite;
class CActionHistory;
class CHandlePoint;
class CSVGCssRule;
class CSVGElementSVG;
class CSVGElementShape;
class CSVGElementStyle;
class CSVGElementUse;
class CSelectionMarkList;
class QPainter;

// The SVG document: the top of the element tree, its id map, its style sheets,
// its undo history and selection, and the editing state of the one view that
// shows it.
class CSVGDocument : public CSVGElement
{
public:
    // The XML declaration every saved file starts with.
    static const wchar_t *const XmlDeclaration;
    static const wchar_t *const SVGNamespace;
    static const wchar_t *const XlinkNamespace;

    CSVGDocument();
    ~CSVGDocument() override;

    // Life cycle
    void Clear();
    void NewDocument();
    bool LoadFromFile(const QString &path);
    bool SaveToFile(const QString &path);
    // The bytes of the drawing saved as the file at path: UTF-8, XML
    // declaration first. False, with no bytes and GetLastError telling why,
    // when the program could not read them back: every road that writes a
    // drawing to a file writes these bytes.
    bool WriteFileText(const QString &path, QByteArray &bytes);
    // Why the last load or save failed, for the user.
    QString GetLastError() const { return m_lastError; }
    CSVGElementSVG *GetRoot() const { return m_root; }
    // Whether the last text read held no svg element, so that the root was
    // made around what it held.
    bool IsRootMade() const { return m_rootMade; }
    int GetDocumentWidth() const { return m_documentWidth; }
    int GetDocumentHeight() const { return m_documentHeight; }

    // Reading
    bool LoadFromBuff(const std::wstring &text);
    bool ParseXml(const std::wstring &text, CSVGElement *start);
    // Whether opening accepts a text, up to its first NUL as opening reads
    // it: read without building anything, unless use elements (or a very
    // large number of nodes) make only a built document tell whether it
    // stays within the limits. False with GetLastError telling why.
    bool ReadsBack(const std::wstring &text);
    // Whether the bytes open as a file would: read as LoadFromBytes reads
    // them, and UTF-8 bytes without being decoded first.
    bool ReadsBack(const QByteArray &bytes);
    // Reads the bytes of a file: gzip-compressed or plain text in the encoding
    // its byte-order mark or XML declaration names. A refused file leaves the
    // document as it was.
    bool LoadFromBytes(QByteArray bytes);
    // True while the reader builds elements: values are then kept as written.
    bool IsReading() const { return m_reading; }
    // Element factory: the class that belongs to the tag name, or a plain
    // element that keeps an unknown name; none for the empty name.
    CSVGElement *CreateElement(const std::wstring &name);

    // Writing
    std::wstring SaveToBuff();
    std::wstring SaveToBuffWithHeader();
    void WriteNamespaces();
    // The declarations, name and namespace, that the prefixes used in the
    // drawing lack.
    std::vector<std::pair<std::wstring, std::wstring>> MissingNamespaces();
    // The root with the comments, processing instructions and document type
    // around it.
    void WriteTopLevel(SVGXmlText::Output &out);
    // The whole saved text but the XML declaration.
    void WriteDrawing(SVGXmlText::Output &out);
    void CollectReferences();
    bool IsReferenced(const std::wstring &id) const { return m_references.count(id) != 0; }
    void CollectDescendants(std::vector<CSVGElement *> &elements);
    std::wstring CopySelection();
    void WriteCss(CSVGElement *element, std::wstring &out);

    // Ids
    // The entry of the id, which the element now holds; none while the
    // document enters no ids.
    SVGIdEntry *RegisterId(CSVGElement *element, const std::wstring &id);
    // The element holds the id of an entry RegisterId gave out, again: no
    // lookup, and no count, as the id was counted when first entered.
    void EnterId(SVGIdEntry *entry, CSVGElement *element);
    // The id of an entry RegisterId gave out stays used, held by no element.
    void VacateId(SVGIdEntry *entry);
    void UnregisterId(CSVGElement *element);
    CSVGElement *GetElementById(const std::wstring &id) const;
    std::wstring MakeUniqueId(const std::wstring &tagName);
    // Keeps the counter of new ids above the number an id ends in.
    void CountIdNumber(const std::wstring &id);
    int NextIdNumber() const { return m_nextIdNumber; }
    void RenumberElements();

    // Style sheets
    void AddStyleSheet(CSVGElement *style);
    bool RemoveStyleSheet(CSVGElement *style);
    CSVGCssRule *FindCssClass(const std::wstring &name);
    // The rules for a class, in the order of the style sheets and their text.
    const std::vector<CSVGCssRule *> &ClassRules(const std::wstring &name);
    // Called when a style sheet or one of its rules changes.
    void StyleSheetsChanged() { m_cssIndexValid = false; }
    const std::vector<CSVGElementStyle *> &StyleSheets() const { return m_styleSheets; }

    // Selection, as far as the undo records and marks need it
    void SelectElement(CSVGElement *element, const QColor &colour);
    void UnselectElement(CSVGElement *element);
    // UnselectElement for many elements at once, in one pass.
    void UnselectElements(const std::vector<CSVGElement *> &elements);
    void ClearSelection();
    void ClearFocusedChild();
    std::vector<CSVGElement *> GetSelection() const { return m_selection.Elements(); }
    CSVGElement *GetFocusedChild() const { return m_focusedChild; }
    void ResetCarets();
    void InvalidateContent() { m_contentDirty = true; }
    bool NeedRepaint() const { return m_viewDirty || m_overlayDirty || m_contentDirty; }
    CActionHistory &GetHistory() { return *m_history; }
    CSelectionMarkList &GetMarks() { return *m_marks; }
    const CHandlePoint &GetHandleHit() const { return *m_handleHit; }
    int GetCaretIndex() const { return m_caretIndex; }

    // Drawing style and view
    void SetBaseDir(const std::wstring &folder) { m_baseDir = folder; }
    std::wstring GetBaseDir() const { return m_baseDir; }
    std::wstring GetFontFamily() const { return m_fontFamily; }
    std::wstring GetFontSize() const { return m_fontSize; }
    std::wstring GetStroke() const { return m_stroke; }
    std::wstring GetFill() const { return m_fill; }
    std::wstring GetFillOpacity() const { return m_fillOpacity; }
    std::wstring GetTextFill() const { return m_textFill; }
    std::wstring GetStrokeWidth() const { return m_strokeWidth; }
    std::wstring GetStrokeDashArray() const { return m_strokeDashArray; }
    CSVGMatrix GetViewMatrix() const { return m_viewMatrix; }

    void SetModified(bool modified) { m_modified = modified; }
    bool IsModified() const { return m_modified; }

    // Use elements. The tree, an id or a reference changed: which uses show
    // their target is worked out again when next asked.
    void StructureChanged() { m_usePlanValid = false; }
    bool UseExpands(const CSVGElementUse *use);
    // Elements drawn once every use shows its target (up to the limit + 1).
    int64_t ShownElementCount();
    // Why the uses would show more, or nest deeper, than the limits allow;
    // empty when they stay within them.
    QString UsesBeyondLimits();

    // Called by every element, and by every shape for its marks, as it is
    // destroyed, so that nothing of the document keeps pointing at it.
    void ForgetElement(CSVGElement *element);
    void ForgetShape(CSVGElementShape *shape);

    // Selection of the whole drawing, its box, and the pending action that
    // gathers the transform changes of a gesture spanning several calls
    // (svgselection.cpp)
    void SelectAll();
    CSVGRect GetSelectionBBox();
    void BeginTransformAction(CActionComposite *parent);
    void CommitPendingAction();
    CActionComposite *GetPendingAction() const { return m_pendingAction; }
    // Takes an element that a record removes from the tree, and everything
    // below it, out of the selection, the focused child, the marks and the
    // handle hit.
    void UnselectTree(CSVGElement *element);
    // UnselectTree for many elements at once.
    void UnselectTrees(const std::vector<CSVGElement *> &elements);
    // Called by every composite record as it is destroyed.
    void ForgetAction(const CActionBase *record);
    // While the records of a composite are undone or redone, the marks that
    // each record would rebuild are rebuilt once, at the end (svgselection.cpp).
    void BeginRecordBatch() { ++m_recordBatch; }
    void EndRecordBatch();
    // ResetCarets now, or at the end of the running batch.
    void ResetCaretsAfterRecord();
    // RenumberElements now, or at the end of the running batch.
    void RenumberAfterRecord();
    // How deletion records put their element back right after a sibling
    // (first without one) and take it out again: inside a batch all at once
    // at its end, so that undoing or redoing the deletion of a whole drawing
    // stays linear. A restored element is selected.
    void RestoreElement(CSVGElement *parent, CSVGElement *element, CSVGElement *after);
    void TakeOutElement(CSVGElement *element);
    // How ungrouping records move elements between a parent and a group:
    // the element's parent changes at once, the parent's list of children
    // inside a batch once, at its end, so that undoing or redoing the
    // ungrouping of many groups stays linear. MoveInto puts the element
    // right before a sibling that is a child of the parent now, or last;
    // MoveOut keeps the element's ids registered unless told otherwise.
    void MoveInto(CSVGElement *parent, CSVGElement *element, CSVGElement *sibling);
    void MoveOut(CSVGElement *element, bool unregister);

    // The editor's view: size, zoom and pan, the tile grid and its hit tests
    // (svgview.cpp), painting (svgpainting.cpp), and pictures of a drawing
    // (svgexport.cpp)
    void Paint(QPainter *painter);
    void UpdateGeometry();
    void SetViewSize(float width, float height);
    int WheelZoom(const QPoint &point, int delta);
    void ZoomRestore();
    int PanStart(const QPoint &point);
    int PanEnd();
    // Moves the view with the pointer, from the last pan point to this one.
    void PanTo(const QPoint &point);
    bool IsPanning() const { return m_panning; }
    void SetCanvasColor(const QColor &colour);
    QColor GetCanvasColor() const { return m_canvasColor; }
    void SetCanvasBackground(bool on);
    void SetShowHandles(bool on) { m_showHandles = on; }
    void SetCaretVisible(bool visible);
    bool IsCaretVisible() const { return m_caretVisible; }
    bool IsCaretActive() const { return m_caretIndex >= 0; }
    int GetTool() const { return m_tool; }
    QPoint ViewToDoc(const QPoint &point) const;
    CSVGElement *ElementAtPoint(const QPoint &point);
    std::vector<CSVGElement *> ElementsInRect(const CSVGRect &rect);
    void UpdateGridCells(CSVGElement *element);
    void RemoveFromGrid(CSVGElement *element);
    void DropTileImages();
    const CSVGTileGrid &GetTileGrid() const { return m_grid; }
    bool IsPaintingTiles() const { return m_paintingTiles; }
    static bool LessByLeft(CSVGElementShape *a, CSVGElementShape *b);
    static bool LessByTop(CSVGElementShape *a, CSVGElementShape *b);
    static QImage RenderToImage(const std::wstring &svgText, const std::wstring &format);

    // SVG text from outside entering the drawing as one undoable step:
    // inserted files, the converters' output, the clipboard and a paint
    // server chosen as fill (svgimport.cpp). A text the reader refuses changes
    // nothing; GetLastError tells why.
    bool ImportFromFile(const QString &path);
    bool ImportFromBuff(const std::wstring &text);
    // The record of the paste, owned by the history; none when refused.
    CActionComposite *PasteText(const std::wstring &text);
    void PasteTextAt(const std::wstring &text, const QPoint &point);
    void SetFillUrl(const std::wstring &text);
    void WrapRootInGroup();
    // Gives every element below the temporary document's root a new id from
    // that document's counter, past the ids it holds, and points its
    // references at the new ids; returns how many elements it renamed.
    static size_t ReassignIds(CSVGDocument &temporary);

    // The property pane, undo and redo, and the view options
    // (svgproperties.cpp)
    void SetProperty(const std::vector<std::wstring> &names, const std::vector<std::wstring> &values,
                     bool alsoDrawStyle);
    void Undo();
    void Redo();
    bool IsGridShown() const { return m_showGrid; }
    void SetGridShown(bool shown);
    bool IsRulerShown() const { return m_showRuler; }
    void SetRulerShown(bool shown);

    // Moving, turning, scaling and lining up the selection by rewriting the
    // "transform" of each element (svgtransformops.cpp)
    void MoveSelectionBy(int dx, int dy);
    void MoveSelectionTo(int x, int y);
    void RotateSelection(double degrees, bool finish);
    void ResizeSelection(double width, double height, bool finish);
    void MirrorVertical();
    void MirrorHorizontal();
    void TurnLeft();
    void TurnRight();
    void AlignLeft();
    void AlignRight();
    void AlignTop();
    void AlignBottom();
    void AlignHorLine();
    void AlignVerLine();
    void AlignHorSpace();
    void AlignVerSpace();
    void AlignSameWidth();
    void AlignSameHeight();
    void AlignSameSize();

    // Grouping, ungrouping, deleting, drawing order, pictures and locks
    // (svgstructureops.cpp)
    void GroupSelection();
    void UngroupSelection();
    bool DeleteSelection();
    void LayerBottom();
    void LayerDown();
    void LayerUp();
    void LayerTop();
    std::wstring FindLowerOverlapId(CSVGElement *element);
    std::wstring FindUpperOverlapId(CSVGElement *element);
    void InsertImage(const std::wstring &base64);
    void LockSelection();
    void UnlockAll();
    // Places the caret of the text being edited before a character; -1 for none.
    void SetCaretIndex(int index) { m_caretIndex = index; }

    // Keys on the canvas (svgtextinput.cpp): with a caret placed the arrows
    // move it inside the text being edited and return true; without one they
    // nudge the selection one unit, one undo step each, and return false.
    // Backspace and typed text edit at the caret, one undo step per key. The
    // caret counts whole characters: wchar_t holds one of any plane here.
    bool ArrowLeft();
    bool ArrowRight();
    bool ArrowUp();
    bool ArrowDown();
    bool TextBackspace();
    void TextInput(const std::wstring &text);

    // Mouse tools: the canvas hands its left-button events to these with the
    // widget point and the modifier keys, and shows the cursor (SVGCursorCode)
    // they return; drawing creates shapes, the arrow selects, moves, copies,
    // resizes and turns (svgtools.cpp, svgarrowtool.cpp)
    int MousePress(const QPoint &point, bool ctrl, bool alt);
    int MouseMove(const QPoint &point, bool ctrl, bool alt);
    int MouseRelease(const QPoint &point, bool ctrl);
    // Switching tools finishes the shape being drawn: a polyline loses its
    // rubber point, a shape too small to see is taken back.
    void SetTool(int tool);
    CSVGElement *GetFirstSelected() const;
    CSVGElement *GetSingleSelected(bool preferFocused) const;
    const CSVGRect &GetRubberBand() const { return m_rubberBand; }
    bool IsMouseDown() const { return m_mouseDown; }
    bool AreHandlesShown() const { return m_showHandles; }
    CSVGPoint GetRotationCentre();
    // Handle drags reshape the one selected element; one drag is one undo step.
    void BeginHandleEdit();
    void DragHandle(const CSVGPoint &point, bool ctrl);
    // The point moved onto the nearest of the horizontal, the vertical and the
    // two diagonals through the anchor.
    static CSVGPoint SnapPoint(const CSVGPoint &anchor, const CSVGPoint &point);
    // The regular polygon with as many corners as the list, on the side of its
    // first edge where its third point lies.
    static std::vector<CSVGPoint> MakeRegularPolygon(const std::vector<CSVGPoint> &points);
    static std::vector<CSVGPoint> RegularPolygonPoints(const CSVGPoint &centre, const CSVGPoint &first,
                                                       int count);

private:
    bool Refuse(const QString &reason);
    CSVGElementSVG *MakeRoot();
    bool ParseText(std::wstring_view text, CSVGElement *start);
    // Reads a text into this document, which serves as the staging one,
    // refusing what opening refuses.
    bool ReadStaging(std::wstring_view text);
    // Whether the text, built as opening builds it, stays within the limits.
    bool BuildsBack(const std::wstring &text);
    static bool IsKeptBesideRoot(CSVGElement *node);
    static bool HasElement(const CSVGElement &parent);
    void AdoptContent(CSVGDocument &staging);
    void ChooseRoot();
    void ReadDocumentSize();
    CSVGElement *TopLevelOf(CSVGElement *element) const;
    void SettlePendingMoves();
    void TakeOutPendingRemovals();
    void PutBackPendingRestores();
    void MarkShape(CSVGElement *element, const QColor &colour);

    void IndexClassRules();
    void PlanUses();
    CActionComposite *OpenPendingAction(CActionComposite *parent);
    void UpdateShapeGeometry(CSVGElement *element);
    void UpdateCanvasImage();
    void UpdateOverlayImage();
    void PaintMarks(QPainter &painter);
    void PaintTiles(QPainter *painter);
    void DropGrid();
    // The id stays used, held by no element.
    void Vacate(const std::wstring &id);

    // Import and paste (svgimport.cpp)
    CActionComposite *ImportDocument(CSVGDocument &temporary);
    void MoveIntoRoot(CActionComposite *action, CSVGElement *element);
    CActionComposite *PasteIntoText(CSVGElement *text, const std::wstring &pasted);
    static void RenameIds(CSVGDocument &temporary, const std::vector<CSVGElement *> &elements,
                          std::map<std::wstring, std::wstring> &renames);
    static void RewriteReferences(const std::vector<CSVGElement *> &elements,
                                  const std::map<std::wstring, std::wstring> &renames);
    static void RenameClasses(CSVGDocument &temporary,
                              const std::map<std::wstring, std::wstring> &renames);

    // Property edits (svgproperties.cpp)
    void SetCanvasSize(const std::wstring &name, const std::wstring &value);
    void SetElementProperty(CActionComposite *action, CSVGElement *element,
                            const std::wstring &name, const std::wstring &value);
    void StoreDrawStyle(const std::wstring &name, const std::wstring &value);
    // The focused child, or else every selected element.
    std::vector<CSVGElement *> EditTargets() const;
    // The one selected element, or its focused child, when it is a text.
    CSVGElement *SingleSelectedText() const;
    void TakeBackSegment();
    void TakeBackPoint();

    // Drawing tools (svgtools.cpp)
    CSVGPoint ToDocument(const QPoint &point) const;
    void CreateDrawnShape(const CSVGPoint &point);
    void SetStrokeAttributes(CSVGElement *element);
    void SetFillAttributes(CSVGElement *element);
    CSVGElement *FirstSelectedWithTag(int tagId) const;
    void AddPolyPoint(const CSVGPoint &point, bool alt);
    void AddPathSegment(const CSVGPoint &point);
    void PreviewShape(const CSVGPoint &point, bool ctrl);
    void PreviewRubberPoint(const CSVGPoint &point, bool ctrl, bool alt);
    void PreviewRubberSegment(const CSVGPoint &point);
    void PreviewPathCurve(const CSVGPoint &point);
    void DropRubberPoint();
    void ContinueShape();
    void DropRubberSegment();
    void RecordContinuation();
    void DropDegenerateShape();

    // Arrow tool (svgarrowtool.cpp)
    int ArrowPress(const QPoint &point, const CSVGPoint &docPoint, bool ctrl);
    int PressOnHandle(CSVGElement *selected, const CSVGPoint &docPoint, bool ctrl);
    int ArrowDrag(const QPoint &point, const CSVGPoint &docPoint, bool ctrl);
    int DragSelection(const QPoint &point, const CSVGPoint &docPoint, bool ctrl);
    CActionComposite *CopyForDrag();
    void DragRubberBand(const QPoint &point);
    void TurnWithHandle(const CSVGPoint &docPoint);
    int ArrowHover(const CSVGPoint &docPoint);
    void ArrowRelease(const QPoint &point, const CSVGPoint &docPoint, bool ctrl);
    CSVGElement *TopLevelAt(const CSVGPoint &docPoint);
    bool IsSelected(const CSVGElement *element) const;

    // Handle drags (svghandles.cpp)
    void ReshapeByHandle(CSVGElementShape *shape, const CSVGPoint &point, const CSVGPoint &local, bool ctrl);

    // Helpers of the transform operations (svgtransformops.cpp)
    struct ShapeMove
    {
        CSVGElementShape *shape;
        float dx, dy;
        static ShapeMove Along(CSVGElementShape *shape, bool vertical, float offset)
        {
            return vertical ? ShapeMove{shape, 0, offset} : ShapeMove{shape, offset, 0};
        }
    };
    // Forms a shape's new own transform; false leaves the shape as it is.
    using TransformForm = std::function<bool(CSVGElementShape *, CSVGMatrix &)>;
    bool ApplyTransform(CSVGElement *element, const CSVGMatrix &transform);
    // The transform attribute only, written when finite: no CTM, no marks.
    static bool WriteTransform(CSVGElement *element, const CSVGMatrix &transform);
    std::vector<CSVGElementShape *> SelectedShapes() const;
    void MoveElement(CSVGElement *element, float dx, float dy);
    void MoveShapesBy(const std::vector<ShapeMove> &moves);
    void TransformSelection(const TransformForm &form, bool finish);
    void RecordedTransformSelection(const CSVGMatrix &change);
    void AlignEdges(int edge);
    void AlignCentres(bool vertical);
    void DistributeSelection(bool vertical);
    void ScaleToFirst(bool width, bool height);

    // Helpers of the structure operations (svgstructureops.cpp)
    void SortInDocumentOrder(std::vector<CSVGElement *> &elements) const;
    void Dissolve(CSVGElement *group, CActionComposite *record, CSVGElement *nextSibling);
    void InheritGroupPaint(CActionComposite *record, CSVGElement *group, CSVGElement *child);
    // The texts below a child of a dissolved group that preserved blanks keep them.
    void KeepPreservedBlanks(CActionComposite *record, CSVGElement *child);
    bool DeleteCharacter();
    // Removes the elements (in document order), adding a deletion record for
    // each to the composite.
    void RemoveRecorded(CActionComposite *record, const std::vector<CSVGElement *> &doomed);

    // Keys (svgtextinput.cpp)
    CSVGElement *CaretText();
    void ShowCaret(CSVGElement *text);
    void EditCaretText(CSVGElement *text, const std::wstring &content);

    CSVGElement *SingleRootChildSelected() const;
    void MoveLayer(const std::function<void(CSVGElement *)> &move);
    CSVGElement *LowerOverlapSibling(CSVGElement *element);
    CSVGElement *UpperOverlapSibling(CSVGElement *element);

    std::vector<CSVGElementStyle *> m_styleSheets;
    // Class rules by class name, built when first asked for after a change.
    std::unordered_map<std::wstring, std::vector<CSVGCssRule *>> m_cssIndex;
    bool m_cssIndexValid = false;
    bool m_usePlanValid = false;
    bool m_usesTooDeep = false;
    bool m_usesTooMany = false;
    int64_t m_shownElements = 0;
    // Every id the document has read or given out, with the element that
    // holds it now (none once it left): an id once used is not given out
    // again. One hashed table: opening a drawing enters every element's id.
    std::unordered_map<std::wstring, CSVGElement *> m_ids;
    std::set<std::wstring> m_references;
    std::wstring m_baseDir;

    std::wstring m_fontFamily = L"SIMSUN";
    std::wstring m_fontSize = L"24pt";
    std::wstring m_stroke = L"#000000";
    std::wstring m_fill = L"#FFFFFF";
    std::wstring m_fillOpacity = L"0";
    std::wstring m_textFill = L"#000000";
    std::wstring m_strokeWidth = L"1";
    std::wstring m_strokeDashArray;

    CSVGSelectionList m_selection;
    CSVGElement *m_focusedChild = nullptr;
    CSVGMatrix m_viewMatrix{1, 0, 0, 1, 100, 100};
    bool m_viewDirty = true;
    bool m_overlayDirty = true;
    bool m_contentDirty = false;
    std::unique_ptr<CSelectionMarkList> m_marks;
    std::unique_ptr<CHandlePoint> m_handleHit;
    std::unique_ptr<CActionHistory> m_history;
    int m_caretIndex = -1;
    int m_recordBatch = 0;
    bool m_caretsResetPending = false;
    bool m_renumberPending = false;
    struct Restore
    {
        CSVGElement *parent, *element, *after;
    };
    std::vector<Restore> m_pendingRestores;
    std::vector<CSVGElement *> m_pendingRemovals;
    struct Move
    {
        CSVGElement *parent, *element, *sibling;
        bool placed;
    };
    std::vector<Move> m_pendingMoves;
    bool m_idRegistration = true;
    bool m_reading = false;
    bool m_renumberNeeded = false;
    bool m_modified = false;
    int m_documentWidth = 600;
    int m_documentHeight = 600;
    int m_nextIdNumber = 0;
    CSVGElementSVG *m_root = nullptr;
    bool m_rootMade = false;
    QString m_lastError;

    // The editor's view
    int m_viewWidth = 800;
    int m_viewHeight = 300;
    QImage m_canvasImage;
    QImage m_overlayImage;
    bool m_showGrid = true;
    bool m_showRuler = true;
    bool m_showHandles = true;
    QColor m_canvasColor = Qt::white;
    bool m_canvasBackground = false;
    int m_tool = 0;
    bool m_panning = false;
    QPoint m_panPoint;
    bool m_caretVisible = true;
    // Gesture state that the overlay shows; the mouse tools set it.
    CSVGRect m_rubberBand;
    bool m_mouseDown = false;
    // The rest of a mouse gesture, from press to release.
    QPoint m_pressPoint;
    QPoint m_lastPoint;
    bool m_moveStarted = false;
    bool m_ctrlOnSelected = false;
    bool m_copyMade = false;
    bool m_caretPlaced = false;
    double m_rotateAngle = 0;
    CSVGTileGrid m_grid;
    bool m_paintingTiles = false;
    CActionComposite *m_pendingAction = nullptr;
    // The finished shape that a drawing tool goes on drawing, and its
    // geometry attribute from before, for the one undo step it becomes.
    CSVGElement *m_continued = nullptr;
    std::wstring m_continuedFrom;
    std::wstring m_continuedGeometry;
};
