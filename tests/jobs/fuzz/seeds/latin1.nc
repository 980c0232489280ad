G0 X1
; café
