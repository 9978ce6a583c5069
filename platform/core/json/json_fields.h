#pragma once
// The field declarations of JSON records (FENNIC_JSON_FIELDS), apart from
// the reader and writer in json_record.h: a record header needs only this,
// so it can be included where Platform::Json is another name (the widgets'
// content reader calls its JSON document type Platform::Json). Writing and
// reading a record then happens in a file that includes json_record.h.

// FENNIC_JSON_FIELDS(a, b, c): declares the fields of a record, keys named as
// the members, in this order. FENNIC_JSON_FIELDS_WITH_BASE(Base, d, e) writes
// the base record's fields first.
#define FENNIC_JSON_FIELDS(...)                                  \
  template <class FennicSelf, class FennicVisit>                 \
  static void JsonFields(FennicSelf& self, FennicVisit& visit) { \
    FENNIC_JSON_FOR_EACH_(FENNIC_JSON_VISIT_, __VA_ARGS__)       \
  }
#define FENNIC_JSON_FIELDS_WITH_BASE(Base, ...)                  \
  template <class FennicSelf, class FennicVisit>                 \
  static void JsonFields(FennicSelf& self, FennicVisit& visit) { \
    Base::JsonFields(self, visit);                               \
    FENNIC_JSON_FOR_EACH_(FENNIC_JSON_VISIT_, __VA_ARGS__)       \
  }

#define FENNIC_JSON_VISIT_(member) visit(#member, self.member);

// A preprocessor loop over up to 256 arguments (each expansion level
// rescans four times).
#define FENNIC_JSON_PARENS_ ()
#define FENNIC_JSON_EXPAND_(...) \
  FENNIC_JSON_EXPAND4_(FENNIC_JSON_EXPAND4_(FENNIC_JSON_EXPAND4_(FENNIC_JSON_EXPAND4_(__VA_ARGS__))))
#define FENNIC_JSON_EXPAND4_(...) \
  FENNIC_JSON_EXPAND3_(FENNIC_JSON_EXPAND3_(FENNIC_JSON_EXPAND3_(FENNIC_JSON_EXPAND3_(__VA_ARGS__))))
#define FENNIC_JSON_EXPAND3_(...) \
  FENNIC_JSON_EXPAND2_(FENNIC_JSON_EXPAND2_(FENNIC_JSON_EXPAND2_(FENNIC_JSON_EXPAND2_(__VA_ARGS__))))
#define FENNIC_JSON_EXPAND2_(...) \
  FENNIC_JSON_EXPAND1_(FENNIC_JSON_EXPAND1_(FENNIC_JSON_EXPAND1_(FENNIC_JSON_EXPAND1_(__VA_ARGS__))))
#define FENNIC_JSON_EXPAND1_(...) __VA_ARGS__
#define FENNIC_JSON_FOR_EACH_(macro, ...) \
  __VA_OPT__(FENNIC_JSON_EXPAND_(FENNIC_JSON_FOR_EACH_STEP_(macro, __VA_ARGS__)))
#define FENNIC_JSON_FOR_EACH_STEP_(macro, first, ...) \
  macro(first) __VA_OPT__(FENNIC_JSON_FOR_EACH_AGAIN_ FENNIC_JSON_PARENS_(macro, __VA_ARGS__))
#define FENNIC_JSON_FOR_EACH_AGAIN_() FENNIC_JSON_FOR_EACH_STEP_
