#pragma once

#include "svgelement.h"
#include "svgtilegrid.h"

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QString>

#include <memory>
#include <map>
#include <set>
#include <string>
#include <vector>

class CActionBase;
class CActionComposite;
class CActionHistory;
class CHandlePoint;
class CSVGCssRule;
class CSVGElementSVG;
class CSVGElementShape;
class CSVGElementStyle;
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

    CSVGDocument();
    ~CSVGDocument() override;

    // Life cycle
    void Clear();
    void NewDocument();
    bool LoadFromFile(const QString &path);
    bool SaveToFile(const QString &path);
    // Why the last load or save failed, for the user.
    QString GetLastError() const { return m_lastError; }
    CSVGElementSVG *GetRoot() const { return m_root; }
    int GetDocumentWidth() const { return m_documentWidth; }
    int GetDocumentHeight() const { return m_documentHeight; }

    // Reading
    bool LoadFromBuff(const std::wstring &text);
    bool ParseXml(const std::wstring &text, CSVGElement *start);
    // Element factory: the class that belongs to the tag name, or a plain
    // element that keeps an unknown name; none for the empty name.
    CSVGElement *CreateElement(const std::wstring &name);

    // Writing
    std::wstring SaveToBuff();
    std::wstring SaveToBuffWithHeader();
    void WriteNamespaces();
    void CollectReferences();
    bool IsReferenced(const std::wstring &id) const { return m_references.count(id) != 0; }
    void CollectDescendants(std::vector<CSVGElement *> &elements);
    std::wstring CopySelection();
    void WriteCss(CSVGElement *element, std::wstring &out);

    // Ids
    void RegisterId(CSVGElement *element, const std::wstring &id);
    void UnregisterId(CSVGElement *element);
    CSVGElement *GetElementById(const std::wstring &id) const;
    std::wstring MakeUniqueId(const std::wstring &tagName);
    int NextIdNumber() const { return m_nextIdNumber; }
    void RenumberElements();

    // Style sheets
    void AddStyleSheet(CSVGElement *style);
    bool RemoveStyleSheet(CSVGElement *style);
    CSVGCssRule *FindCssClass(const std::wstring &name) const;
    const std::vector<CSVGElementStyle *> &StyleSheets() const { return m_styleSheets; }

    // Selection, as far as the undo records and marks need it
    void SelectElement(CSVGElement *element, const QColor &colour);
    void UnselectElement(CSVGElement *element);
    void ClearSelection();
    void ClearFocusedChild();
    std::vector<CSVGElement *> GetSelection() const { return m_selection; }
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
    // Called by every composite record as it is destroyed.
    void ForgetAction(const CActionBase *record);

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

private:
    bool Refuse(const QString &reason);
    void AdoptContent(CSVGDocument &staging);
    void ChooseRoot();
    void ReadDocumentSize();
    CSVGElement *TopLevelOf(CSVGElement *element) const;
    void MarkShape(CSVGElement *element, const QColor &colour);

    CActionComposite *OpenPendingAction(CActionComposite *parent);
    void UpdateShapeGeometry(CSVGElement *element);
    void UpdateCanvasImage();
    void UpdateOverlayImage();
    void PaintMarks(QPainter &painter);
    void PaintTiles(QPainter *painter);
    void DropGrid();

    std::vector<CSVGElementStyle *> m_styleSheets;
    std::map<std::wstring, CSVGElement *> m_idMap;
    std::set<std::wstring> m_usedIds;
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

    std::vector<CSVGElement *> m_selection;
    CSVGElement *m_focusedChild = nullptr;
    CSVGMatrix m_viewMatrix{1, 0, 0, 1, 100, 100};
    bool m_viewDirty = true;
    bool m_overlayDirty = true;
    bool m_contentDirty = false;
    std::unique_ptr<CSelectionMarkList> m_marks;
    std::unique_ptr<CHandlePoint> m_handleHit;
    std::unique_ptr<CActionHistory> m_history;
    int m_caretIndex = -1;
    bool m_idRegistration = true;
    bool m_renumberNeeded = false;
    bool m_modified = false;
    int m_documentWidth = 600;
    int m_documentHeight = 600;
    int m_nextIdNumber = 0;
    CSVGElementSVG *m_root = nullptr;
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
    CSVGTileGrid m_grid;
    bool m_paintingTiles = false;
    CActionComposite *m_pendingAction = nullptr;
};
