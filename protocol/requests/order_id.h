#pragma once
// Order ids of reward reports: 128 bits from the operating system's random
// source as 32 lower-case hex digits. A report keeps its id for every resend,
// so the server replays its first answer instead of paying twice.

#include <string>

namespace Protocol {

std::string NewOrderId();

}  // namespace Protocol
