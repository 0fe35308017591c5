// Progress records: the bytes are a slot file or a cloud payload, read with
// the strict record reader; what reads is written back, and the written
// bytes must read to the same record and write to the same bytes.
#include "engine/log/Log.h"
#include "game/startup/save/ProgressRecordReader.h"
#include "game/startup/save/ProgressRecordWriter.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::setStderrLevel(engine::LogLevel::Error);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const game::ProgressRecordReader::Result result = game::ProgressRecordReader::read(bytes);
    if (!result.record) {
        if (result.error.empty()) __builtin_trap(); // a refusal always says why
        return 0;
    }
    const std::string written = game::ProgressRecordWriter::write(*result.record);
    const game::ProgressRecordReader::Result again = game::ProgressRecordReader::read(written);
    if (!again.record || !(*again.record == *result.record)) __builtin_trap();
    if (game::ProgressRecordWriter::write(*again.record) != written) __builtin_trap();
    return 0;
}
