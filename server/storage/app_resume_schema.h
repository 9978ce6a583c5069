#pragma once
// Version 7 of the game schema: the app-resume notices each account sends
// when it comes back to the hall (event/appResume), newest kept per account.
// Plain SQL, so another store can take it as it is.

namespace Server {

inline constexpr const char* kAppResumeSchema = R"sql(
CREATE TABLE app_resume_events (
  id INTEGER PRIMARY KEY,
  uid INTEGER NOT NULL REFERENCES accounts (uid) ON DELETE CASCADE,
  app_event TEXT NOT NULL,
  received_ms INTEGER NOT NULL
);
CREATE INDEX app_resume_events_by_uid ON app_resume_events (uid, id);
)sql";

}  // namespace Server
