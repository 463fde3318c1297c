// Renders the intro clip frame by frame (a gold coin with a crown of rays rising over a purple gradient, then a
// flash) and encodes it with libavcodec as MPEG-4 video in a Matroska file. Our own frames, nothing downloaded.
// Built and run by make_intro.sh.
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
#include <math.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>

enum { W = 960, H = 540, FPS = 30, FRAMES = 54 }; // 1.8 s
static const double S = W / 480.0;                // the drawing is laid out for 480 pixels across

static void Pixel(uint8_t* rgb, int x, int y, double r, double g, double b) {
    uint8_t* p = rgb + (y * W + x) * 3;
    p[0] = (uint8_t)fmin(255, fmax(0, r));
    p[1] = (uint8_t)fmin(255, fmax(0, g));
    p[2] = (uint8_t)fmin(255, fmax(0, b));
}

static void Render(uint8_t* rgb, int frame) {
    double t = (double)frame / (FRAMES - 1);
    double rise = t < 0.6 ? sin(t / 0.6 * M_PI / 2) : 1;
    // The coin settles below the middle, clear of the titles that the launch screen puts over the top third, and
    // rises from just below its place: from further down it would cross the note along the screen's bottom edge.
    double cx = W / 2.0, cy = H * 0.6 + (1 - rise) * 40 * S;
    double radius = (28 + 30 * rise) * S;
    double flash = t > 0.75 ? sin((t - 0.75) / 0.25 * M_PI) : 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            double v = (double)y / H;
            double r = 58 + 40 * v, g = 18 + 10 * v, b = 96 + 50 * v; // deep purple, lighter below
            double dx = x - cx, dy = y - cy, d = sqrt(dx * dx + dy * dy);
            double angle = atan2(dy, dx);
            double ray = pow(fabs(cos(angle * 8 + t * 3)), 12) * fmax(0, 1 - d / (230 * S)) * rise;
            r += 160 * ray, g += 120 * ray, b += 30 * ray;
            // Edges are blended over a pixel, so that the coin stays smooth when the clip is scaled up.
            double cover = fmin(1, fmax(0, radius - d + 0.5));
            if (cover > 0) {
                double shade = 0.75 + 0.25 * (-dy / radius);
                double rim = 1 - 0.2 * fmin(1, fmax(0, d - radius * 0.82 + 0.5));
                double cr = 245 * shade * rim, cg = 197 * shade * rim, cb = 66 * shade * rim;
                double bar = fmin(fmin(1, fmax(0, radius * 0.12 - fabs(dx) + 0.5)),
                                  fmin(1, fmax(0, radius * 0.5 - fabs(dy) + 0.5))); // the cross on its face
                double cross = fmin(fmin(1, fmax(0, radius * 0.1 - fabs(dy) + 0.5)),
                                    fmin(1, fmax(0, radius * 0.4 - fabs(dx) + 0.5)));
                double dark = 1 - 0.3 * fmax(bar, cross);
                cr *= dark, cg *= dark, cb *= dark;
                r += (cr - r) * cover, g += (cg - g) * cover, b += (cb - b) * cover;
            }
            r += 255 * flash * 0.6, g += 255 * flash * 0.6, b += 255 * flash * 0.6;
            Pixel(rgb, x, y, r, g, b);
        }
}

static int Check(int code, const char* what) {
    if (code < 0) {
        fprintf(stderr, "make_intro: %s failed (%d)\n", what, code);
        exit(1);
    }
    return code;
}

static void Drain(AVCodecContext* enc, AVFormatContext* out, AVStream* stream, AVFrame* frame) {
    Check(avcodec_send_frame(enc, frame), "send frame");
    AVPacket* pkt = av_packet_alloc();
    while (avcodec_receive_packet(enc, pkt) == 0) {
        av_packet_rescale_ts(pkt, enc->time_base, stream->time_base);
        pkt->stream_index = stream->index;
        Check(av_interleaved_write_frame(out, pkt), "write");
    }
    av_packet_free(&pkt);
}

int main(int argc, char** argv) {
    const char* path = argc > 1 ? argv[1] : "intro.mkv";
    AVFormatContext* out = NULL;
    Check(avformat_alloc_output_context2(&out, NULL, "matroska", path), "output");
    const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_MPEG4);
    if (!codec) Check(-1, "find the MPEG-4 encoder");
    AVStream* stream = avformat_new_stream(out, NULL);
    AVCodecContext* enc = avcodec_alloc_context3(codec);
    enc->width = W, enc->height = H, enc->pix_fmt = AV_PIX_FMT_YUV420P;
    enc->time_base = (AVRational){1, FPS}, enc->framerate = (AVRational){FPS, 1};
    enc->gop_size = 15, enc->bit_rate = 900000;
    if (out->oformat->flags & AVFMT_GLOBALHEADER) enc->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    Check(avcodec_open2(enc, codec, NULL), "open encoder");
    Check(avcodec_parameters_from_context(stream->codecpar, enc), "parameters");
    stream->time_base = enc->time_base;
    Check(avio_open(&out->pb, path, AVIO_FLAG_WRITE), "open file");
    Check(avformat_write_header(out, NULL), "header");

    struct SwsContext* sws = sws_getContext(W, H, AV_PIX_FMT_RGB24, W, H, AV_PIX_FMT_YUV420P, SWS_BICUBIC, 0, 0, 0);
    AVFrame* frame = av_frame_alloc();
    frame->format = enc->pix_fmt, frame->width = W, frame->height = H;
    Check(av_frame_get_buffer(frame, 0), "frame buffer");
    uint8_t* rgb = malloc(W * H * 3);
    for (int i = 0; i < FRAMES; ++i) {
        Render(rgb, i);
        Check(av_frame_make_writable(frame), "writable");
        const uint8_t* src[1] = {rgb};
        int stride[1] = {W * 3};
        sws_scale(sws, src, stride, 0, H, frame->data, frame->linesize);
        frame->pts = i;
        Drain(enc, out, stream, frame);
    }
    Drain(enc, out, stream, NULL);
    Check(av_write_trailer(out), "trailer");
    avio_closep(&out->pb);
    free(rgb);
    sws_freeContext(sws);
    av_frame_free(&frame);
    avcodec_free_context(&enc);
    avformat_free_context(out);
    printf("%s\n", path);
    return 0;
}
