#pragma once

// Kinds of queued commands, client states, errors and transfer options of the
// FTP client. The numbers are part of the interface: callers compare them.

enum class FtpCommandKind {
    None = 0,            // the queue is empty
    SetTransferMode = 1,
    SetProxy = 2,
    ConnectToHost = 3,
    Login = 4,
    Close = 5,
    List = 6,
    Cd = 7,
    Get = 8,
    Put = 9,
    Remove = 10,
    Mkdir = 11,
    Rmdir = 12,
    Rename = 13,
    RawCommand = 14,
};

enum class FtpState {
    Unconnected = 0,
    HostLookup = 1,
    Connecting = 2,
    Connected = 3,
    LoggedIn = 4,
    Closing = 5,
};

enum class FtpError {
    NoError = 0,
    UnknownError = 1,
    HostNotFound = 2,
    ConnectionRefused = 3,
    NotConnected = 4,
};

enum class FtpTransferMode {
    Active = 0,
    Passive = 1,
};

enum class FtpTransferType {
    Binary = 0,
    Ascii = 1,
};
