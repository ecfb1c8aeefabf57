#pragma once

#include <string>

#include "engine/core/Callback.h"

namespace qs {

/// Sends photos to the bucket that the settings name under [photos].
struct S3Uploader {
    /// Returns at once. Nothing is retried; a failure is logged, and `uploaded` hears whether the bucket took
    /// the photo. Without credentials uploads are switched off: nothing is sent and `uploaded` is not called.
    static void UploadFileToAWS3(const std::string& fileName, const std::string& fileRawBytes,
                                 Callback<bool> uploaded = {});
};

}  // namespace qs
