#pragma once
// The warning dialog's kinds and answers, shared by the login procedure, the pages and the dialogs.

// The numbers name the pictures' INI texts (ImgBG1 ...): they stay as they are.
enum class WarningKind : int {
    OpenNetwork = 1,
    NoAdapter = 2,
    PasswordRefused = 3,
    NoAdapterCompact = 4, // the small picture, Continue alone
};
inline constexpr WarningKind kWarningKinds[] = {WarningKind::OpenNetwork, WarningKind::NoAdapter,
                                                WarningKind::PasswordRefused, WarningKind::NoAdapterCompact};

// Cancel also stands for OK, Esc and any other way of closing the dialog.
enum class WarningAnswer : int { Continue = 1, Cancel = 2 };
