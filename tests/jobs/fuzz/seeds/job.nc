G90
G1 X10 Y10 S100
; comment
(set up) G0 X0
M5
