#pragma once
// Numbers shared by the engine, the task dispatcher, the progress dialog and the main window.

// Operation and progress-task numbers.
inline constexpr int TASK_PROG_LOGIN = 1;
inline constexpr int TASK_PROG_LOGOUT = 2;
inline constexpr int TASK_PROG_REBOOT = 3;
inline constexpr int TASK_PROG_SITE_LIST = 4;
inline constexpr int TASK_PROG_WL_SET = 5;
inline constexpr int TASK_PROG_REBOOT_WAIT = 6;
inline constexpr int TASK_PROG_DISCAPDEV = 7;
inline constexpr int TASK_PROG_GETSTATUS = 8;
inline constexpr int TASK_PROG_WPS_WAIT = 9;
inline constexpr int TASK_PROG_ENABLE_WPS = 10;
inline constexpr int TASK_PROG_RELOGIN = 11;

// Results of an operation (UM_TASK_DONE); the log lines and ucp's exit codes carry the numbers.
inline constexpr int TASK_RESULT_SUCCESS = 0;
inline constexpr int TASK_RESULT_FAILED = 1;    // the adapter answered with a failure
inline constexpr int TASK_RESULT_NO_ANSWER = 5; // no answer in time
inline constexpr int TASK_RESULT_REFUSED = 6;   // login refused

// The same numbers as types, for code that routes outcomes.
enum class TaskId : int {
    Login = TASK_PROG_LOGIN,
    Logout = TASK_PROG_LOGOUT,
    Reboot = TASK_PROG_REBOOT,
    SiteList = TASK_PROG_SITE_LIST,
    WirelessSet = TASK_PROG_WL_SET,
    RebootWait = TASK_PROG_REBOOT_WAIT,
    DiscoverAP = TASK_PROG_DISCAPDEV,
    GetStatus = TASK_PROG_GETSTATUS,
    WPSWait = TASK_PROG_WPS_WAIT,
    EnableWPS = TASK_PROG_ENABLE_WPS,
    Relogin = TASK_PROG_RELOGIN,
};

enum class TaskResult : int {
    Success = TASK_RESULT_SUCCESS,
    Failed = TASK_RESULT_FAILED,
    NoAnswer = TASK_RESULT_NO_ANSWER,
    Refused = TASK_RESULT_REFUSED,
};

// The dispatcher's WPS watch: waiting (or idle), the adapter entered WPS, it restarts after WPS,
// done, failed or timed out. Done and Failed are final until the watch starts again.
enum class WPSState : int { Waiting = 0, Entered = 1, Restarting = 2, Done = 3, Failed = 4 };
