#pragma once
// The common request parameters of this device before anyone signs in: the
// app's identity from the settings, the app version, the device's id,
// region, language, network, model and system. The account fields stay
// empty (uid 0, no token) until a sign-in fills them, and `requestId` and
// `pushToken` stay null.

#include "protocol/messages/common_records.h"

namespace Protocol {

GameMessage::MSGCommonParam NewCommonParam();

}  // namespace Protocol
