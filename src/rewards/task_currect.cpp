#include "rewards/task_currect.h"

// The task board is not built yet: events have no task to advance.
void TaskCurrect::SendMessagee(const std::string&, int) {}
