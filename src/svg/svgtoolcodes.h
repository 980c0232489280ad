#pragma once

// The mouse tools of the editor, as the document's tool field holds them.
enum SVGToolCode : int {
    ToolArrow = 0,
    ToolLine = 1,
    ToolRect = 2,
    ToolCircle = 3,
    ToolEllipse = 4,
    ToolPolyline = 5,
    ToolPolylineDrawing = 6,
    ToolPolygon = 7,
    ToolPolygonDrawing = 8,
    ToolPath = 9,
    ToolPathDrawing = 10,
    ToolText = 11,
    ToolTextPlaceholder = 12,
    // No tool of its own; leaving it finishes a shape as a drawing tool does.
    ToolUnnamed = 13,
    ToolZoomIn = 14,
    ToolZoomOut = 15,
    ToolPan = 16,
    // The canvas pastes the clipboard where it is pressed; the document's
    // mouse operations are not called.
    ToolPastePlacement = 17
};

// The cursors the document's mouse operations ask the canvas to show.
enum SVGCursorCode : int {
    CursorArrow = 0,
    CursorDraw = 1,
    CursorZoomIn = 2,
    CursorZoomOut = 3,
    CursorMove = 4,
    CursorOpenHand = 5,
    CursorSelect = 6,
    CursorClosedHand = 7,
    CursorCopy = 8,
    CursorSizeHorizontal = 9,
    CursorSizeVertical = 10,
    CursorSizeRising = 11,
    CursorSizeFalling = 12,
    CursorRotate = 13
};
