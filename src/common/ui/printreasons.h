// Why a print failed: the words after "无法打印：" in the print note. The
// program and its print module both say them, written with their word ends
// (wordends.h). Header only: the print module links nothing of the program's.
#pragma once

#include <QString>

#include "common/ui/wordends.h"

namespace quorvil::printreasons {

inline constexpr char16_t kNoModule[] = u"找不到|打印模块";
inline constexpr char16_t kModuleNotLoaded[] = u"打印模块|加载失败";
inline constexpr char16_t kNoPage[] = u"无法|生成|打印页";
inline constexpr char16_t kFileNotWritten[] = u"不能|写入|该文件";
inline constexpr char16_t kNoPrinter[] = u"找不到|打印机";
inline constexpr char16_t kPrinterUnavailable[] = u"打印机|不可用";
inline constexpr char16_t kNotAccepting[] = u"打印机|不接受|作业";
inline constexpr char16_t kPrinterStopped[] = u"打印机|已停止";
inline constexpr char16_t kNoService[] = u"打印服务|不可用";
inline constexpr char16_t kNotAllowed[] = u"无权|使用|该打印机";
inline constexpr char16_t kJobStopped[] = u"打印作业|已停止";
inline constexpr char16_t kJobCanceled[] = u"打印作业|已取消";
inline constexpr char16_t kJobFailed[] = u"打印作业|失败";

// Every reason, with its word ends.
inline constexpr const char16_t* kAll[] = {
    kNoModule,       kModuleNotLoaded, kNoPage,     kFileNotWritten, kNoPrinter,   kPrinterUnavailable, kNotAccepting,
    kPrinterStopped, kNoService,       kNotAllowed, kJobStopped,     kJobCanceled, kJobFailed,
};

// A reason as the note says it.
inline QString text(const char16_t* words) { return wordends::shown(words); }

}  // namespace quorvil::printreasons
